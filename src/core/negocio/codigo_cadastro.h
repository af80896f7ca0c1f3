#pragma once

#include <QString>
#include <functional>

// What a register makes of a key typed for an operation: accepted, or
// refused with the text the user is told and whether the typed key is
// cleared. An inclusion wants a key not yet taken; every other operation a
// key that is there.
struct TCodigoCadastro {
    QString Recusa;  // empty when accepted
    bool Limpa = false;

    bool Aceito() const { return Recusa.isEmpty(); }

    static TCodigoCadastro Aceita() { return {}; }
    static TCodigoCadastro Recusado(const QString& Texto, bool LimpaCampo) { return {Texto, LimpaCampo}; }
    // The shape of a key of digits: Branco when nothing is typed, Invalido
    // when the key as it is kept (Completo) is not a number; the field
    // cleared in both.
    static TCodigoCadastro ConfereNumero(const QString& Digitado, const QString& Completo, const QString& Branco,
                                         const QString& Invalido)
    {
        if (Digitado.trimmed().isEmpty())
            return Recusado(Branco, true);
        bool numero = false;
        Completo.toInt(&numero);
        return numero ? Aceita() : Recusado(Invalido, true);
    }
    // The rule of existence: JaCadastrado for an inclusion of a key that is
    // there, NaoCadastrado for any other operation on one that is not, the
    // key cleared in both.
    static TCodigoCadastro Confere(bool Inclusao, bool Existe, const QString& JaCadastrado,
                                   const QString& NaoCadastrado)
    {
        if (Inclusao && Existe)
            return Recusado(JaCadastrado, true);
        if (!Inclusao && !Existe)
            return Recusado(NaoCadastrado, true);
        return Aceita();
    }
    // Both rules with the texts the small registers of digit keys share
    // ("Código não pode ficar em branco !", "Código inválido !", "Código já
    // Cadastrado !", "Código não cadastrado !"); Existe is asked only of a
    // key of digits.
    static TCodigoCadastro ConfereDigitos(const QString& Digitado, const QString& Completo, bool Inclusao,
                                          const std::function<bool()>& Existe)
    {
        const TCodigoCadastro forma = ConfereNumero(Digitado, Completo, QStringLiteral("Código não pode ficar em branco !"),
                                                    QStringLiteral("Código inválido !"));
        if (!forma.Aceito())
            return forma;
        return Confere(Inclusao, Existe(), QStringLiteral("Código já Cadastrado !"),
                       QStringLiteral("Código não cadastrado !"));
    }
};
