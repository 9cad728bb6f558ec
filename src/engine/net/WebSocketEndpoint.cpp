// WebSocket connections through websocketpp on standalone asio (this file is built as C++17).
#define ASIO_STANDALONE
#include "engine/net/WebSocketEndpoint.h"

#include <asio/ssl.hpp>
#include <map>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <type_traits>

namespace engine::net {
namespace {

using PlainClient = websocketpp::client<websocketpp::config::asio_client>;
using TlsClient = websocketpp::client<websocketpp::config::asio_tls_client>;

// Runs client connections through two library clients, one plain and one with TLS, on a shared
// io_context. Open picks the client from the address, stores the caller's handlers under a new id
// and starts connecting; the library's events then look that id up in the map, so erasing an entry
// silences its connection. Close starts the closing handshake at once or, while the connection is
// still opening, marks the entry so that the open event does it. The map has no lock and relies on
// single-threaded use.
template <class Client>
void Quiet(Client& client) {
    client.clear_access_channels(websocketpp::log::alevel::all);
    client.clear_error_channels(websocketpp::log::elevel::all);
}

}  // namespace

// The library's callbacks capture `this`, so an Impl must stay at one address for as long as its
// clients can call them.
struct WebSocketEndpoint::Impl {
    struct Connection {
        // A weak handle: it does not keep the connection alive, so a lookup through it can fail.
        websocketpp::connection_hdl hdl;
        bool tls = false;
        Handlers handlers;
        bool abandoned = false;  // closed while still opening: closed as soon as it opens
    };

    PlainClient plain;
    TlsClient tls;
    std::map<Id, Connection> connections;
    // Counts from 1, which leaves 0 free as Open's failure result.
    Id nextId = 1;
    std::string openingHost;  // the host of the connection being made, for its certificate check

    explicit Impl(asio::io_context& io) {
        Quiet(plain);
        Quiet(tls);
        // Both clients borrow the caller's io_context, so it must outlive them.
        plain.init_asio(&io);
        tls.init_asio(&io);
        // Called while the connection is made (in get_connection), before it knows its address.
        tls.set_tls_init_handler([this](websocketpp::connection_hdl) {
            // Each connection gets its own context because the verify callback below keeps that
            // connection's host name.
            auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
            std::error_code ec;
            context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                                     asio::ssl::context::no_sslv3,
                                 ec);
            context->set_default_verify_paths(ec);
            context->set_verify_mode(asio::ssl::verify_peer, ec);
            context->set_verify_callback(asio::ssl::host_name_verification(openingHost), ec);
            return context;
        });
    }

    Handlers* Find(Id id) {
        auto it = connections.find(id);
        return it == connections.end() || it->second.abandoned ? nullptr : &it->second.handlers;
    }

    // Wires the connection's events to the handlers kept under `id` (looked up at each event, so
    // a closed connection's late events go nowhere).
    template <class Con>
    void Wire(const Con& con, Id id) {
        con->set_open_handler([this, id](websocketpp::connection_hdl hdl) {
            auto it = connections.find(id);
            if (it == connections.end()) return;
            if (it->second.abandoned) {
                // Erased before closing, so the close event that follows finds no entry and
                // reports nothing.
                connections.erase(it);
                CloseOpen(hdl, std::is_same_v<Con, TlsClient::connection_ptr>);
                return;
            }
            if (it->second.handlers.onOpen) it->second.handlers.onOpen();
        });
        con->set_message_handler([this, id](websocketpp::connection_hdl, auto message) {
            if (message->get_opcode() != websocketpp::frame::opcode::text) return;
            if (Handlers* h = Find(id); h && h->onMessage) h->onMessage(message->get_payload());
        });
        // Shared by the fail and close events. The handlers are moved out and the entry erased
        // before onClose runs, so onClose may open a new connection, or call Close with this id,
        // without disturbing an entry in use. An abandoned connection only has its entry removed.
        auto ended = [this, id](const std::string& reason) {
            auto it = connections.find(id);
            if (it == connections.end()) return;
            Handlers handlers = std::move(it->second.handlers);
            const bool abandoned = it->second.abandoned;
            connections.erase(it);
            if (!abandoned && handlers.onClose) handlers.onClose(reason);
        };
        // The connection owns the callbacks below; a strong pointer captured in them would form a
        // cycle and keep it alive forever.
        std::weak_ptr<typename Con::element_type> weak = con;
        con->set_fail_handler([ended, weak](websocketpp::connection_hdl) {
            auto c = weak.lock();
            ended(c ? "failed: " + c->get_ec().message() : std::string("failed"));
        });
        con->set_close_handler([ended, weak](websocketpp::connection_hdl) {
            auto c = weak.lock();
            // The reason carries the peer's numeric code, for example "closed: 1000" after a
            // normal close.
            ended(c ? "closed: " + std::to_string(c->get_remote_close_code()) : std::string("closed"));
        });
    }

    // Starts the closing handshake of an open connection.
    void CloseOpen(const websocketpp::connection_hdl& hdl, bool secure) {
        // The error code is dropped because both callers have already erased the entry, so nobody
        // is left to tell.
        std::error_code ec;
        if (secure) {
            tls.close(hdl, websocketpp::close::status::normal, "", ec);
        } else {
            plain.close(hdl, websocketpp::close::status::normal, "", ec);
        }
    }

    template <class Client>
    Id OpenWith(Client& client, bool secure, const std::string& url, Handlers handlers, std::string* error) {
        std::error_code ec;
        auto uri = std::make_shared<websocketpp::uri>(url);
        if (!uri->get_valid()) {
            if (error) *error = "bad WebSocket address";
            return 0;
        }
        // Must be set before get_connection, which runs the TLS init handler that reads it;
        // otherwise the certificate would be checked against an earlier address's host.
        openingHost = uri->get_host();
        auto con = client.get_connection(uri, ec);
        if (ec || !con) {
            if (error) *error = "bad WebSocket address: " + ec.message();
            return 0;
        }
        const Id id = nextId++;
        Wire(con, id);
        connections[id] = Connection{con->get_handle(), secure, std::move(handlers)};
        // Comes after the map entry is stored, because the connection's events do nothing when
        // their id is not found.
        client.connect(con);
        return id;
    }
};

WebSocketEndpoint::WebSocketEndpoint(asio::io_context& io) : impl_(std::make_unique<Impl>(io)) {}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
WebSocketEndpoint::~WebSocketEndpoint() = default;

WebSocketEndpoint::Id WebSocketEndpoint::Open(const std::string& url, Handlers handlers, std::string* error) {
    // The library can throw as well as set an error code; either way the caller gets 0 and an
    // error text.
    try {
        if (url.rfind("wss://", 0) == 0) return impl_->OpenWith(impl_->tls, true, url, std::move(handlers), error);
        if (url.rfind("ws://", 0) == 0) return impl_->OpenWith(impl_->plain, false, url, std::move(handlers), error);
        if (error) *error = "not a WebSocket address";
    } catch (const std::exception& e) {
        if (error) *error = std::string("WebSocket open failed: ") + e.what();
    }
    return 0;
}

bool WebSocketEndpoint::Send(Id id, const std::string& text) {
    auto it = impl_->connections.find(id);
    if (it == impl_->connections.end()) return false;
    std::error_code ec;
    if (it->second.tls) {
        impl_->tls.send(it->second.hdl, text, websocketpp::frame::opcode::text, ec);
    } else {
        impl_->plain.send(it->second.hdl, text, websocketpp::frame::opcode::text, ec);
    }
    // True means the library accepted the message for sending, not that it has arrived.
    return !ec;
}

void WebSocketEndpoint::Close(Id id) {
    auto it = impl_->connections.find(id);
    if (it == impl_->connections.end() || it->second.abandoned) return;
    std::error_code ec;
    bool open = false;
    if (it->second.tls) {
        if (auto con = impl_->tls.get_con_from_hdl(it->second.hdl, ec)) open = con->get_state() == websocketpp::session::state::open;
    } else {
        if (auto con = impl_->plain.get_con_from_hdl(it->second.hdl, ec)) open = con->get_state() == websocketpp::session::state::open;
    }
    if (ec) {  // the connection is already gone
        impl_->connections.erase(it);
        return;
    }
    if (!open) {
        // A connection still opening cannot take a close frame yet: it is closed once it opens.
        it->second.abandoned = true;
        // Frees what the handlers captured now; the entry itself stays until the connection opens
        // or fails.
        it->second.handlers = {};
        return;
    }
    // Both values are copied out first, because erasing the entry invalidates `it`.
    const websocketpp::connection_hdl hdl = it->second.hdl;
    const bool secure = it->second.tls;
    impl_->connections.erase(it);
    impl_->CloseOpen(hdl, secure);
}

}  // namespace engine::net
