#pragma once

#include "core/interface/visao_controles.h"
#include "finance/history/consultas_inc_cr.h"
#include "model/pagamentos/titulos/creditos_dao.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TSQLConnection;

// The customer credit entry as its engine sees it: the named controls
// (controlesIncCr), the two document lists and the record kind by index,
// the search grid, and the layout switch of the search.
class IVisaoIncCr : public IVisaoControles {
public:
    // The chosen entry of a list or radio group (-1 none).
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // Drops a list down.
    virtual void AbrirLista(const QString& Controle) = 0;
    // The rows of the search grid and its current row.
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    virtual int LinhaAtual(const QString& Controle) const = 0;
    // The grid fills the window and the fields are hidden (true), or the
    // screen as it was (false).
    virtual void LayoutPesquisa(bool Sim) = 0;
    // The logged user's access level on the screen ("1" to "3").
    virtual QString NivelAcesso() const = 0;
    virtual void Bipe() = 0;
    virtual void Fechar() = 0;
};

// What the entry opens besides its message boxes.
class IDialogosIncCr {
public:
    virtual ~IDialogosIncCr() = default;
    // The customer search; the chosen code and name, nullopt when none.
    virtual std::optional<QPair<QString, QString>> PesquisaCliente() = 0;
    // The settings of the two cash accounts, modally.
    virtual void ConfigurarContas() = 0;
    // The credit listing, as one child window.
    virtual void AbrirLista() = 0;
};

// The customer credits and their write-offs (CREDITOS): inclusion,
// alteration, exclusion and consultation, the search of the rows, and the
// cash movement, integration journal and audit rows of each save. Every save
// is one transaction on the screen's connection; the receipt of a new credit
// prints only after its inclusion was committed.
class TMotorIncCr {
public:
    TMotorIncCr(IVisaoIncCr& Visao, IDialogosIncCr& Dialogos, TSQLConnection* Conexao);
    ~TMotorIncCr();

    // The document lists' entries.
    static QStringList ItensDocumento();
    static QStringList ItensDocumentoBaixa();
    // A document code as it is stored for its type.
    static QString FNormalizaDocumento(const QString& TipoDocumento, const QString& Documento);

    // --- creation, activation, keys
    void FormCreate();
    void FormActivate();
    // The PARACXA accounts and the PARAFAT settings, read again.
    void PCarregaParametros();
    // Esc: leaves the search grid, closes when idle, else the initial state.
    void TeclaEsc();
    // F2 to F6: the key's button, when it is enabled and shown.
    void TeclaFuncao(int Numero);

    // --- buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtVoltarClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void BtListaClick();
    void BtConfigClick();
    // Enter or a double click on the search grid's current row.
    void PEscolheCredito();

    // --- fields
    void TipoDocumentoChange();
    void TipoDocumentoBaixaChange();
    void MostraDocumentoClick();
    void MostraDocumentoBaixaClick();
    // Entering a list with Enter while its code is empty drops it down.
    void MostraDocumentoEnter(bool ComEnter);
    void MostraDocumentoBaixaEnter(bool ComEnter);
    // A field left with Enter runs its check.
    void CampoSaiuComEnter(const QString& Controle);

    bool CodClienteExit2();
    bool TipoDocumentoExit2(bool DoEnter = false);
    bool DocumentoExit2(bool DoEnter = false);
    bool TipoDocumentoBaixaExit2(bool DoEnter = false);
    bool DocumentoBaixaExit2(bool DoEnter = false);
    bool VlrCreditoExit2();
    bool FValidaTotalAproveitado();
    bool DtLancamentoExit2();

    // --- work
    bool FLocalizaCreditos(const QString& TipoDocumento, const QString& Documento, int Tipo,
                           const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa);
    double FTotalBaixas(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                        const QString& CodCliente);
    void PAtualizaValorAproveitado(const QString& CodEmpresa, const QString& TipoDocumento,
                                   const QString& CodCliente, const QString& Documento);
    void PExcluiCredito();
    void PPreparaModo();
    void PEstadoInicial();
    void PMostraCredito();
    TLinhaCredito PGravaCamposCredito(bool Inclusao) const;
    void PImprimeComprovante();
    bool FPeriodoCaixaLancamento();
    bool FPeriodoCaixaMovimento();
    bool FAlteracaoPermitida();
    bool FPossuiBaixas();
    void PModoPesquisa();

    // --- state, for the screen
    QString Modo() const { return modo_; }
    bool EmPesquisa() const { return emPesquisa_; }
    bool Carregado() const { return carregado_; }
    const QList<TLinhaCredito>& Encontrados() const { return encontrados_; }

private:
    QString texto(const QString& Controle) const;
    void define(const QString& Controle, const QString& Valor);
    QString filial() const;
    QString tipoRegistro() const;  // "C" or "M" from the radio group
    QChar tipoRegistroLetra() const;
    double valor(const QString& Controle) const;
    QDate data(const QString& Controle) const;
    QDate dataMovimento() const;
    void limpaCampos();
    void habilitaCampos(bool Sim);
    void habilitaChave(bool Sim);
    void mostraBotoesModo(bool Sim);
    void restauraTela();
    void carrega(const TLinhaCredito& Linha);
    TChaveCredito chaveCredito(const TChaveCredito& Linha) const;
    static QStringList valoresChave(const TChaveCredito& Chave);
    void gravaMovimento(const QString& Conta, const QString& Data, const QString& Historico, const QString& DC);
    void gravaDiarios(const TChaveCredito& Chave, const QString& Acao, const QString& Texto, int AcaoLog);
    bool integracaoAtiva();
    bool usarLog();
    void mostraDoIndice(const QString& Codigo, const QString& Lista, const QStringList& Itens, bool Baixa);
    void codigoDaLista(const QString& Lista, const QString& Codigo);
    void PIncluiCredito();
    void PAlteraCredito();
    // Runs Gravacao in one transaction of the connection (its own when none
    // runs); a failure rolls it back and shows Prefixo + the failure's text.
    bool emTransacao(const std::function<void()>& Gravacao, const QString& Prefixo);

    IVisaoIncCr& visao_;
    IDialogosIncCr& dialogos_;
    TSQLConnection* conexao_;
    TConsultasIncCr consultas_;
    std::unique_ptr<TCreditosDaoImpl> creditos_;

    QString modo_;
    bool carregado_ = false;
    bool emPesquisa_ = false;
    bool consultaOrigem_ = false;
    TLinhaCredito linha_;
    QList<TLinhaCredito> encontrados_;
    int posicao_ = -1;
    QString contaInclui_;
    QString contaExclui_;
    bool imprimeCredito_ = false;
    QString clienteAvulso_;
};
