#include "net/WebServerLink.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <string_view>

namespace ludo::net {

namespace {

constexpr unsigned short CLOSE_NORMAL = 1000;
// What the browser reports for a close frame without a code, and for a connection that ended
// without a close frame.
constexpr unsigned short CLOSE_NO_CODE = 1005;
constexpr unsigned short CLOSE_ABNORMAL = 1006;

EM_JS(int, PageIsSecure, (), { return location.protocol === 'https:' ? 1 : 0; });

// The hosts a browser lets an https page reach without TLS: the machine's own.
bool IsLoopback(std::string_view host) {
    return host == "localhost" || host.starts_with("127.");
}

}  // namespace

WebServerLink::WebServerLink(ServerAddress address) : address_(std::move(address)) {}

WebServerLink::~WebServerLink() { Forget(); }

void WebServerLink::Open(double delaySeconds) {
    Forget();
    // Even at once, the connection is made from the page's next task, as a socket's events are.
    delay_ = emscripten_set_timeout(&WebServerLink::OnDelayOver,
                                    delaySeconds > 0.0 ? delaySeconds * 1000.0 : 0.0, this);
}

void WebServerLink::Send(std::string text) {
    if (open_) emscripten_websocket_send_utf8_text(socket_, text.c_str());
}

void WebServerLink::Close() { Forget(); }

void WebServerLink::Take(std::vector<Arrival>& arrivals) {
    arrivals.clear();
    arrivals.swap(inbox_);
}

bool WebServerLink::WaitForArrival(double) { return !inbox_.empty(); }

void WebServerLink::OnDelayOver(void* link) {
    auto& self = *static_cast<WebServerLink*>(link);
    self.delay_ = 0;
    self.Connect();
}

void WebServerLink::Connect() {
    // The browser refuses a connection without TLS from an https page (mixed content).
    if (!address_.secure && PageIsSecure() != 0 && !IsLoopback(address_.host))
        return Drop("an https page reaches the server only at a wss:// address, not " +
                    address_.Text());
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    const std::string url = address_.Text();
    attributes.url = url.c_str();
    attributes.createOnMainThread = EM_TRUE;
    const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
    if (socket <= 0) return Drop("this browser has no WebSocket");
    socket_ = socket;
    emscripten_websocket_set_onopen_callback(socket_, this, &WebServerLink::OnOpen);
    emscripten_websocket_set_onmessage_callback(socket_, this, &WebServerLink::OnMessage);
    emscripten_websocket_set_onclose_callback(socket_, this, &WebServerLink::OnClose);
}

EM_BOOL WebServerLink::OnOpen(int, const EmscriptenWebSocketOpenEvent* event, void* link) {
    auto& self = *static_cast<WebServerLink*>(link);
    if (event->socket != self.socket_) return EM_TRUE;
    self.open_ = true;
    self.inbox_.push_back({Arrival::Kind::Opened, {}});
    return EM_TRUE;
}

EM_BOOL WebServerLink::OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* link) {
    auto& self = *static_cast<WebServerLink*>(link);
    if (event->socket != self.socket_) return EM_TRUE;
    // A text frame comes with its terminating zero counted; a binary one as it is, for the
    // session to find unreadable.
    std::size_t bytes = event->numBytes;
    if (event->isText && bytes > 0) --bytes;
    self.inbox_.push_back(
        {Arrival::Kind::Message, std::string(reinterpret_cast<const char*>(event->data), bytes)});
    return EM_TRUE;
}

EM_BOOL WebServerLink::OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* link) {
    auto& self = *static_cast<WebServerLink*>(link);
    if (event->socket != self.socket_) return EM_TRUE;
    // The browser tells a script no more of a failed connection than that it failed.
    if (!self.open_) {
        self.Drop("the browser could not connect");
        return EM_TRUE;
    }
    if (event->code == CLOSE_ABNORMAL) {
        self.Drop("the connection broke");
        return EM_TRUE;
    }
    std::string why = "the server closed the connection";
    if (event->code != CLOSE_NO_CODE) {
        why.append(" (").append(std::to_string(event->code));
        if (event->reason[0] != '\0') why.append(": ").append(event->reason);
        why.append(")");
    }
    self.Drop(std::move(why));
    return EM_TRUE;
}

void WebServerLink::Drop(std::string why) {
    Forget();
    inbox_.push_back({Arrival::Kind::Closed, std::move(why)});
}

void WebServerLink::Forget() {
    if (delay_ != 0) emscripten_clear_timeout(delay_);
    delay_ = 0;
    if (socket_ > 0) {
        // Its handlers go with it: nothing of this connection arrives any more.
        emscripten_websocket_close(socket_, CLOSE_NORMAL, nullptr);
        emscripten_websocket_delete(socket_);
    }
    socket_ = 0;
    open_ = false;
}

}  // namespace ludo::net
