#pragma once

#include "core/funcoes/registro.h"
#include "platform/biblioteca_sitef.h"
#include "sales/tef/tef.h"

#include <functional>
#include <memory>

// The dedicated driver's own message window: the card library's messages to
// the operator, one at a time, in a borderless window centred on the screen.
// Freeing the object closes the window (also from inside its own button's
// handler). The screens register the window at start-up.
class IJanelaMensagemTefDedicado {
public:
    virtual ~IJanelaMensagemTefDedicado() = default;

    // Shows Texto under Titulo. With AoCancelar the window carries a
    // "Cancelar" button under the text that calls it; without it the window
    // stays on top and a button shown before is hidden and forgotten.
    virtual void Mostrar(const QString& Titulo, const QString& Texto, std::function<void()> AoCancelar) = 0;
};

// Creates a new, still hidden, message window.
struct TJanelaMensagemTefDedicado : FuncaoRegistrada<std::unique_ptr<IJanelaMensagemTefDedicado>()> {};

// The TEF driver that talks to the card library loaded at run time (the
// library's file: TBibliotecaSiTef::CaminhoConfigurado). It configures the
// library from section TEF_DEDICADO of MovantaTEF.Ini in the program folder,
// starts a function (sale, administrative menu, cancellation, cheque query)
// and then runs the library's dialogue: messages go to its message window,
// data requests, menus and the cheque's data to the operator's forms
// (IDialogosTefDedicado), questions to the TEF message box, and the result
// fields into the driver's results.
//
// The trace file Tef_Dedicado.txt in the program folder stands from the start
// of a sale until it is settled: the coupon reference, and after an approval
// the document number and "APROVADA". A stop of the program leaves it for
// the next driver to settle. Main thread only.
class TTefDedicado : public TTef {
public:
    // The pause after the library has ended a function well, so that the
    // operator reads its last message.
    struct TTempos {
        int PausaFimMs = 5000;
    };

    TTefDedicado();
    explicit TTefDedicado(const TTempos& Tempos);
    ~TTefDedicado() override;

    // Bandeira is ignored by every operation: the library reaches the
    // networks itself.
    bool FRetornaDocumento(QString& Documento) override;
    bool FModuloAdministrativo(int Bandeira, QString Identificacao) override;
    bool FConsultaCheque(int Bandeira, QString Identificacao, QString Cupom, double Valor, QString Campo006,
                         QString Campo007, QDate Data, QString Campo033, QString Campo034, QString Campo035,
                         QString Campo036, QString Campo037, QString Campo038, QString Campo039) override;
    bool FRealizaTransacao(int Bandeira, QString Identificacao, QString Cupom, double Valor) override;
    // Both raise when the library cannot be told.
    bool FConfirmaTransacao(int Bandeira) override;
    bool FNaoConfirmaTransacao(int Bandeira) override;
    // Modalidade "CHEQUE" cancels a cheque query, any other a card payment;
    // Data and Hora ("hhmmss" or "hh:mm:ss") are those of the transaction
    // cancelled.
    bool FCancelaTransacao(int Bandeira, QString Modalidade, double Valor, QString Rede, QString Cupom, QDate Data,
                           QString Hora) override;
    // Loads the library when it is not yet, reads the settings and configures
    // the library; the operator is told why when it fails.
    bool FGerenciadorAtivo(int Bandeira) override;
    bool FVerificaTransacaoPendente() override;
    // Settles a transaction a stop of the program left open: an approved one
    // is confirmed (the operator is asked to reprint the last coupon), any
    // other is dropped. False when there was none.
    bool PVerificaUltimaTransacao() override;
    bool FFuncao300(QString Cupom) override;

    // The trace file of the open transaction.
    static QString ArquivoTrace();

    // The settings read by the last FGerenciadorAtivo.
    QString Operador;
    QString MensagemPinPad;
    // The title of the operator's next request (the library sets it).
    QString Titulo;
    // The operator confirmed "Cancelar operação?" on the message window.
    bool CancelamentoPedido = false;

private:
    enum class TSeguimento { Continua, Para };

    bool FCarregaBiblioteca();
    bool FExecutaFuncao(int Funcao, const QString& Cupom, double Valor, const QString& Data, const QString& Hora,
                        const QString& Modalidade);
    bool FContinuaTransacao(const QString& Cupom, double Valor);
    void PArmazenaCampo(int TipoCampo, const QString& Buffer);
    TSeguimento FTrataComando(const TBibliotecaSiTef::TPasso& Passo, QString& Buffer, int& Continua);
    TSeguimento FPerguntaOperador(const TBibliotecaSiTef::TPasso& Passo, QString& Buffer, int& Continua);
    void PMostraMensagem(const QString& Texto);
    void PFechaMensagem();
    void PCancelarClick();
    void PEscreveMensagemPinPad();
    // FinalizaTransacaoSiTefInterativo; any failure raises Erro.
    void finaliza(int Confirma, const QString& Cupom, const QString& Data, const QString& Hora, const QString& Erro);
    void gravaTrace(const QStringList& Linhas);
    void apagaTrace();
    // The fiscal date "yyyyMMdd" and time "hhmmss" of the clock.
    static QString dataAgora();
    static QString horaAgora();

    TTempos tempos_;
    TBibliotecaSiTef biblioteca_;
    std::unique_ptr<IJanelaMensagemTefDedicado> janela_;
};
