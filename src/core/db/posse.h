#pragma once

#include <utility>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IBlob;
class IMessageMetadata;
class IMetadataBuilder;
class IXpbBuilder;
class IStatus;
}  // namespace Firebird

namespace db {

// How each kind of client-library object is ended when its owner lets it go
// without having ended it itself: an attachment detaches, a transaction rolls
// back, a statement is freed, a cursor closed, a blob cancelled (what was
// written of it is discarded); when the server refuses, the object is
// released anyway, so nothing stays allocated in the client. Metadata and
// builders are released, status and parameter-block builders disposed.
void encerrar(Firebird::IAttachment* p) noexcept;
void encerrar(Firebird::ITransaction* p) noexcept;
void encerrar(Firebird::IStatement* p) noexcept;
void encerrar(Firebird::IResultSet* p) noexcept;
void encerrar(Firebird::IBlob* p) noexcept;
void encerrar(Firebird::IMessageMetadata* p) noexcept;
void encerrar(Firebird::IMetadataBuilder* p) noexcept;
void encerrar(Firebird::IXpbBuilder* p) noexcept;
void encerrar(Firebird::IStatus* p) noexcept;

// The one owner of a client-library object: whatever path leaves the scope,
// an exception included, ends the object (see encerrar). The calls that end an
// object on success (commit, rollback, detach, free, close) release it
// themselves; after such a call succeeds the owner is told to forget the
// object with largar().
template <class I>
class Posse {
public:
    Posse() = default;
    explicit Posse(I* p) : p_(p) {}
    ~Posse() { soltar(); }
    Posse(const Posse&) = delete;
    Posse& operator=(const Posse&) = delete;
    Posse(Posse&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Posse& operator=(Posse&& o) noexcept
    {
        if (this != &o)
            trocar(std::exchange(o.p_, nullptr));
        return *this;
    }

    I* get() const { return p_; }
    I* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // Ends the object held, if any, and holds p.
    void trocar(I* p = nullptr)
    {
        I* antigo = std::exchange(p_, p);
        if (antigo)
            encerrar(antigo);
    }
    // Gives the object up without ending it: a call has ended it already.
    I* largar() { return std::exchange(p_, nullptr); }

private:
    void soltar() { trocar(nullptr); }

    I* p_ = nullptr;
};

}  // namespace db
