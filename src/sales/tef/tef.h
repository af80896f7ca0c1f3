#pragma once

#include "core/funcoes/registro.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The timed operator-message window: the four lines of text (an empty line
// is left blank), shown without waiting, closing itself after 5000 ms and
// then calling AoFechar. The window belongs to the application, so it may
// outlive the driver that opened it. The screens register it at start-up.
struct TJanelaMensagemTef
    : FuncaoRegistrada<QObject*(const QStringList& Linhas, std::function<void()> AoFechar)> {};

// A card-payment (TEF) driver: one per transaction. The operations answer
// true on success; this base does nothing and answers false, and each driver
// gives the operations of its way of reaching the TEF manager. Bandeira is the
// manager kind of the card administrator chosen. An approved transaction
// fills the result fields below.
class TTef {
public:
    virtual ~TTef();
    TTef(const TTef&) = delete;
    TTef& operator=(const TTef&) = delete;

    // The document number of the receipt; "0" when it has none.
    virtual bool FRetornaDocumento(QString& Documento);
    virtual bool FModuloAdministrativo(int Bandeira, QString Identificacao);
    virtual bool FConsultaCheque(int Bandeira, QString Identificacao, QString Cupom, double Valor, QString Campo006,
                                 QString Campo007, QDate Data, QString Campo033, QString Campo034, QString Campo035,
                                 QString Campo036, QString Campo037, QString Campo038, QString Campo039);
    virtual bool FRealizaTransacao(int Bandeira, QString Identificacao, QString Cupom, double Valor);
    virtual bool FConfirmaTransacao(int Bandeira);
    virtual bool FNaoConfirmaTransacao(int Bandeira);
    virtual bool FCancelaTransacao(int Bandeira, QString Identificacao, double Valor, QString Rede, QString Documento,
                                   QDate Data, QString Hora);
    virtual bool FGerenciadorAtivo(int Bandeira);
    virtual bool FVerificaTransacaoPendente();
    virtual bool PVerificaUltimaTransacao();
    virtual bool FFuncao300(QString Cupom);
    virtual bool FPagamento(int Bandeira, QString Identificacao);

    // The TEF message box (FMensagemModal).
    int FMensagem(const QString& Mensagem, int Tipo, int Botoes, int HelpCtx);
    // The nearest integer of Valor ("#0."): amounts times 100 into cents.
    static int FArredonda(double Valor);
    // The operator's message after a command: a modal "Informação" box when
    // no receipt waits or Modal is asked for, else the timed window so that
    // the receipt is not held up. After "NCN" the network, document and
    // amount follow where they are present.
    void PMensagemOperador(const QString& Mensagem, const QString& Comando, bool Modal);
    // The timed message window is open (the screen waits for it to go).
    bool MensagemAberta() const { return *mensagemAberta_; }

    // The results of the last answer.
    QStringList Comprovante;      // the whole receipt, or the customer's copy
    QStringList ComprovanteLoja;  // the whole receipt, or the store's copy
    QStringList ViaCliente;
    QStringList ViaLoja;
    QString Identificacao;
    QString Cupom;
    double Valor = 0;
    QString NomeRede;
    int StatusTransacao = 9;  // 0: approved; 9: none or unreadable
    QString NumeroDocumento;
    QDate DataTransacao;
    QString HoraTransacao;  // "hh:mm:ss"
    QString Finalizacao;
    QString MensagemOperador;
    QString Autenticacao;
    QString CodigoAutorizacao;
    // The timed message window while it is open.
    QPointer<QObject> JanelaMensagem;

protected:
    TTef();

    // The lines of the operator's message as shown: the message, then (after
    // "NCN") "Rede: ", "Documento: " and "Valor: " where present, each left
    // empty otherwise.
    QStringList linhasMensagemOperador(const QString& Mensagem, const QString& Comando) const;

private:
    std::shared_ptr<bool> mensagemAberta_;
};
