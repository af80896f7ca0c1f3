#pragma once

#include <QString>

// The status window of the NF-e exchange: the send form shows where a send
// stands and takes Esc; the waiting loops of the exchange write their
// countdowns into it and read its Esc flag through the registered cancel
// check. There is one window at a time: a send hands it down to the routines
// it calls (a null window meaning there is none), as a parameter or with the
// run's state.
class IStatusEnvioNFe {
public:
    virtual ~IStatusEnvioNFe() = default;
    // Sets the status text and paints it at once.
    virtual void AtualizaMensagem(const QString& Texto) = 0;
    // Shows the window without making it modal (and, with SomenteMensagem,
    // without starting a send), resets the gauge and sets the text.
    virtual void ExibeMensagem(const QString& Texto, bool SomenteMensagem) = 0;
    // Sets the gauge to Posicao of Maximo and shows the window (a wait
    // that counts its rounds); a window without a gauge ignores it.
    virtual void PosicionaProgresso(int Posicao, int Maximo) { (void)Posicao; (void)Maximo; }
    virtual bool EscPressionado() const = 0;
    virtual void SetNumNF(const QString& Valor) = 0;
    virtual void SetSerie(const QString& Valor) = 0;
    virtual void SetStatus(const QString& Valor) = 0;
    virtual void SetOrigem(const QString& Valor) = 0;
    virtual QString GetNumNF() const = 0;
    virtual QString GetSerie() const = 0;
    virtual QString GetStatus() const = 0;
};
