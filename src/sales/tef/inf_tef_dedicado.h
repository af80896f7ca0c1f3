#pragma once

#include <QString>
#include <QStringList>

// The rules of the "TEF Dedicado" form, which answers one request of the
// card library: the request as lines, the kind of answer (text or amount),
// when OK may be pressed, what the echo shows while the operator types, and
// the check of the supervisor's password.
class TInfTefDedicado {
public:
    // The field type of the supervisor's password, and the command that
    // asks for an amount.
    static constexpr int CampoSenhaSupervisor = 500;
    static constexpr int ComandoValorMonetario = 34;
    // The text box grows by this much for each item past the fifth, while
    // it is lower than AlturaMaximaMemo.
    static constexpr int CrescimentoPorItem = 26;
    static constexpr int AlturaMaximaMemo = 256;

    struct TTexto {
        QStringList Linhas;   // the items that are not blank, as they stand
        int Crescimento = 0;  // pixels the text box and the form grow by
    };
    // Texto split into items at ";"; AlturaMemo is the box's height before.
    static TTexto PreparaTexto(const QString& Texto, int AlturaMemo);
    // Titulo, or "TEF DEDICADO" when it is empty.
    static QString Titulo(const QString& Titulo);
    // The input controls' maximum length: TamMaximo, no limit when 0 or less.
    static int LimiteCaracteres(int TamMaximo);

    TInfTefDedicado(int TipoCampo, int Comando, int TamMinimo);

    int TipoCampo() const { return tipoCampo_; }
    int TamMinimo() const { return tamMinimo_; }
    bool EntradaMonetaria() const { return monetaria_; }
    bool Senha() const { return tipoCampo_ == CampoSenhaSupervisor; }

    // OK is enabled once the answer has TamMinimo characters.
    bool OkHabilitado(const QString& Digitado) const;
    // The echo of the answer: one "*" per character for the password.
    QString Eco(const QString& Digitado) const;

    enum class TConfirmacao { Aceita, SenhaNaoCadastrada, SenhaInvalida };
    // What OK does with the answer. Only the supervisor's password is
    // checked: against SENHASUPERVISOR of section TEF_DEDICADO of
    // MovantaTEF.Ini in the program folder, compared in constant time.
    TConfirmacao ConfirmaOk(const QString& Digitado) const;
    // The text the box shows for a refused password.
    static QString MensagemRecusa(TConfirmacao Confirmacao);

    // An amount answered as "#0.00".
    static QString RespostaMonetaria(double Valor);

private:
    int tipoCampo_;
    int tamMinimo_;
    bool monetaria_;
};
