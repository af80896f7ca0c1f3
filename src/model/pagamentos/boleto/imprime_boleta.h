#pragma once

#include "model/pagamentos/boleto/servicos_boleto.h"

#include <QDateTime>
#include <QString>
#include <memory>

class IControladorBoleto;
class TBancos;
class TPrintFast;
class TSQLConnection;
class TParamrem;
class TSQLQuery;
class TgbTitulo;

// Prints the bank slips of one invoice's open receivables (DOCUREC rows in
// situation "1", "3" or "5"), after asking for the account to collect
// through: registered online with the bank's web service when the bank
// integrates slips (BANCOS.INTEGRACAO_BOLETO 1 or 2), on the bank's
// pre-printed forms through the text engine when the billing parameters
// say so, else as graphic slips exported to PDF and e-mailed. Every route
// gives each receivable its bank, agency, account, portfolio and bank
// number and writes them back, so that the bank's return files find it.
//
// Lives for one call; reads and writes on the connection given (not
// owned). Dialogs go through servicosBoleto; messages through
// TMessageUtil.
class TFImprimeBoleta {
public:
    explicit TFImprimeBoleta(TSQLConnection* CnMovanta);
    ~TFImprimeBoleta();
    TFImprimeBoleta(const TFImprimeBoleta&) = delete;
    TFImprimeBoleta& operator=(const TFImprimeBoleta&) = delete;

    // The text engine of the text route: width 80, 60 lines, no header,
    // Epson 9-pin, not through the desktop's printers.
    TPrintFast& PFEmiBo() { return *pfEmiBo_; }
    // The main window's data sets over RELATORP and RLPADRAO; with both set
    // the text route configures the engine for the option "FImprimeBoleta".
    TSQLQuery* RelatorP = nullptr;
    TSQLQuery* RlPadrao = nullptr;
    // The online route's controller; nullptr: the shared one.
    IControladorBoleto* Controlador = nullptr;
    // The folder of the slip PDF files; empty: the program folder.
    QString PastaPDF;
    // Shows the payer's customer class in the payer's name (off by default).
    bool ClasseClienteNoSacado = false;
    // The account chosen in the last ImprimeBoleta (empty when cancelled).
    TContaBoleto ContaEscolhida;

    void ImprimeBoleta(const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente, double Acrescimo,
                       const QString& Serie, const QString& NumNf);
    void ImprimeBoletaComMensagem(const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente,
                                  const QString& Mensagem, double Acrescimo, const QString& Serie,
                                  const QString& NumNf);

    bool FRegistraBoletosOnline(const TBancos* Banco, const QString& Agencia, const QString& Conta,
                                const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto,
                                const QString& Carteira, const QString& VariacaoCarteira, const QString& Convenio,
                                const QString& Serie, const QString& NumNf, int Layout);
    void PImprimeBoletaGrafica(const QString& CodBanco, const QString& Conta, const QString& Agencia,
                               const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente,
                               const QString& Carteira, const QString& Mensagem, double Acrescimo,
                               const QString& Serie, const QString& NumNf);
    void PImprimeBoletaMatricial(const QString& CodBanco, const QString& VariacaoCarteira, const QString& Conta,
                                 const QString& Agencia, const QString& TipoDocto, const QString& CodDocto,
                                 const QString& CodCliente, const QString& Carteira, double Acrescimo);
    // E-mails the file to the invoice's customer and to the contacts who take
    // slips by e-mail; raises one exception listing every failed address.
    void PEnviaBoletoEmail(const QString& Serie, const QString& NumNf, const QString& Arquivo);

    // Bank numbers.
    // The remainder of the modulo-11 sum of the digits weighted 2..Base from
    // the right (Resto), or the check digit 11 - remainder (0 for a
    // remainder of 0 or 1).
    static int FModulo11(const QString& Digitos, int Base, bool Resto);
    // The text cleaned (accents taken off, unknown signs blanked), cut or
    // filled with Preenche to Tamanho, in upper case.
    static QString FFormataCampo(const QString& Texto, int Tamanho, const QString& Preenche, bool Esquerda);
    // Completes the title's bank number for its bank and collection model.
    static void PCompletaNossoNumero(TgbTitulo& Titulo, const QString& CodBanco, const QString& Modelo);
    bool FGravaDadosBancarios(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                              const QString& CodCliente, const QString& CodBanco, const QString& CodCart,
                              const QString& Agencia, const QString& Conta, const QString& NossoNumero);
    // The warning that the number range HSBC gave the logged branch is
    // running out.
    void PVerificaRangeHSBC();

    // Lookups of the module.
    bool FCarteiraComRegistro(const QString& Carteira);
    bool FLayoutTemDesconto(const QString& CodBanco);
    QString FCorpoEmailBoleto(const QString& Contato, const QString& Nome, const QString& NumNf) const;

private:
    void abrirParamRem(const QString& CodEmpresa, const QString& CodBanco, const QString& Agencia,
                       const QString& Conta);
    void abrirCadBolC(const QString& CodBanco);
    bool abrirDocumentos(TSQLQuery& Documentos, const QString& CodEmpresa, const QString& CodCliente,
                         const QString& TipoDocto, const QString& CodDocto);
    void gravarNumeroMatricial(TSQLQuery& Documentos, const QString& CodBanco, const QString& Carteira,
                               const QString& Agencia, const QString& Conta, QString& NumeroAnterior);
    void imprimirCampoMatricial(const QString& Campo, const QString& Texto, const QString& TextoCol2 = {});
    void iniciarTransacao();
    void confirmarTransacao();
    void cancelarTransacao();

    TSQLConnection* cn_;
    std::unique_ptr<TPrintFast> pfEmiBo_;
    std::unique_ptr<TParamrem> paramRem_;
    std::unique_ptr<TSQLQuery> cadBolC_;
};

// The bank number to print for a receivable: its current number without
// "-" and without the check digit the program appended (longer than the
// bank's width: Bradesco 11, Caixa 15, any other 11), else a new number of
// that width from G_NOSSONUMERO. Empty, with the warning "Os parâmetros de
// cobrança informados não foram encontrados na base dados.", when the
// logged branch has no collection parameters for the bank, agency and
// account.
QString PGeraNossoNumero(TSQLConnection* Conexao, const QString& CodBanco, const QString& Agencia,
                         const QString& Conta, const QString& NossoNumeroAtual, const QString& Carteira,
                         const QString& CodDocto);
