#pragma once

#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

// How a lower layer reaches a higher one it may not link to: the lower layer
// declares a small interface in its business code, the higher one registers
// its implementation at start-up, and callers ask for the current one. Each
// interface has its own slot, holding a pointer that the registry does not
// own (nullptr: none registered). A test puts its own in for one scope with
// Substituicao, which gives the previous one back when the scope ends.
//
// A slot that holds a function instead of an interface is named by a tag
// derived from FuncaoRegistrada, so that two functions of the same signature
// never share a slot:
//     struct TBipeNumEdit : FuncaoRegistrada<void()> {};
//     Registro<TBipeNumEdit>::registrar([] { ... });
//
// Every slot that the program's code uses is listed in one catalogue when the
// program starts, so that the start-up can be checked for slots that nobody
// filled (SlotsRegistroVazios).

template <class Assinatura>
struct FuncaoRegistrada {
    using ValorRegistro = std::function<Assinatura>;
};

namespace registroDetalhe {
// Raises "Rotina não implementada!".
[[noreturn]] void naoImplementada();

// Puts a slot in the catalogue: its type's name as the compiler spells it in
// Assinatura (a function signature naming the type), and how to ask whether
// it holds something.
bool catalogar(const char* Assinatura, bool (*Ocupado)());

template <class I>
const char* assinaturaDoTipo()
{
    return __PRETTY_FUNCTION__;
}

template <class I>
struct Valor {
    using Tipo = I*;
};
template <class I>
    requires requires { typename I::ValorRegistro; }
struct Valor<I> {
    using Tipo = typename I::ValorRegistro;
};
}  // namespace registroDetalhe

template <class I>
class Registro {
public:
    using Valor = typename registroDetalhe::Valor<I>::Tipo;

    // Registers Novo (empty: none) and returns the one registered before.
    static Valor registrar(Valor Novo)
    {
        Valor antes = std::move(slot());
        slot() = std::move(Novo);
        return antes;
    }
    // The registered one; empty when none.
    static const Valor& atual() { return slot(); }
    // The registered interface, else Ausente.
    static I& atual(I& Ausente)
        requires std::is_same_v<Valor, I*>
    {
        return slot() ? *slot() : Ausente;
    }

    // The registered interface; raises "Rotina não implementada!" when none
    // is, so nothing is reported as done when nothing did it.
    static I& exigido()
        requires std::is_same_v<Valor, I*>
    {
        if (!slot())
            registroDetalhe::naoImplementada();
        return *slot();
    }

    // Registers Novo while it lives; the previous one is back afterwards.
    class Substituicao {
    public:
        explicit Substituicao(Valor Novo) : antes_(registrar(std::move(Novo))) {}
        ~Substituicao() { registrar(std::move(antes_)); }
        Substituicao(const Substituicao&) = delete;
        Substituicao& operator=(const Substituicao&) = delete;

    private:
        Valor antes_;
    };

private:
    static Valor& slot()
    {
        (void)catalogado;
        static Valor valor{};
        return valor;
    }
    static bool ocupado() { return static_cast<bool>(slot()); }

    inline static const bool catalogado =
        registroDetalhe::catalogar(registroDetalhe::assinaturaDoTipo<I>(), &Registro::ocupado);
};

// The names of the catalogued slots that hold nothing, sorted.
QStringList SlotsRegistroVazios();
