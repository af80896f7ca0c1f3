#pragma once

#include "core/db/condicao_sql.h"
#include "printing/layouts/leiaute_tabulacao.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class TClientDataSet;
class TCustomConnection;
class TPrintFast;
class TSQLQuery;
class TVlrExtenso;

// The data set a parameter model stands for in the layouts is named after
// the model (TParafat gives "Parafat").
template <class T>
QString NomeConjuntoModelo()
{
    return QString::fromLatin1(T::staticMetaObject.className()).mid(1);
}

// One row of the instalment table of an invoice form: number, due date and
// value, all as printed.
struct TDuplicataNF {
    QString Numero;
    QString Vencimento;
    QString Valor;
};

// Prints issued invoices (NFSAIDC and their NFSAIDI items) in text mode on
// pre-printed forms. Nothing about the form is coded: the invoice layout
// (TABULANF, TABULANFD or the branch's TABULANFEMP) lists, in print order,
// every value the form receives with the line ends before it, its column,
// width, decimals and source, and the module walks it once per form page.
// A value is either a column of one of the module's data sets, named by the
// layout (NFSaidC, NFSaidI, Cliente, Cidades, ...), or a value computed here
// and known by the row's name (amounts in words, instalments, totals, the
// service block of TABULASERVICO, ...).
//
// The run only reads the database. Failures leave as exceptions where they
// happen, with whatever was already sent to the print job; the job is ended
// all the same. Main thread only; one run at a time (the text engine's
// state is shared by the whole program).
class TDmImprimeNF {
public:
    explicit TDmImprimeNF(TCustomConnection* Conexao);
    ~TDmImprimeNF();
    TDmImprimeNF(const TDmImprimeNF&) = delete;
    TDmImprimeNF& operator=(const TDmImprimeNF&) = delete;

    // The instance the billing screens share: created on first use over the
    // connection given, freed by destruirInstancia after the run.
    static TDmImprimeNF* getInstancia(TCustomConnection* Conexao);
    static void destruirInstancia();

    // The main window's print-configuration data sets (RELATORP and
    // RLPADRAO); the stored configuration of the caller's option is applied
    // only when both are given.
    TSQLQuery* RelatorP = nullptr;
    TSQLQuery* RlPadrao = nullptr;

    // The module's text engine.
    TPrintFast& PFRel() { return *pf_; }

    // Prints the invoices of ListaNF (numbers separated by ";"), the i-th
    // with the i-th series of ListaSerie, as one print job; Preview sends it
    // to the preview; OpcaoMenu is the key of the print configuration (the
    // module's own name when empty).
    void PImprimeNFs(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& ListaNF, bool Preview,
                     const QString& OpcaoMenu, const QString& ListaSerie);
    // The same with the layout read over its own connection.
    void PImprimeNFsRemoto(TCustomConnection* ConexaoTabula, TCustomConnection* Conexao, const QString& CodEmpresa,
                           const QString& ListaNF, bool Preview, const QString& OpcaoMenu,
                           const QString& ListaSerie);
    // One invoice of the run: every NFSAIDC row of the number (one when the
    // series is given).
    void PImprimeNF(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // ---- the instalment table -------------------------------------------
    void PLimpaDuplicatas();
    void PMontaParcelasSemCR(const QString& DocumentoBase, const QString& CodPrazo, const QString& TotalNF,
                             const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    bool FUsaDocuRecDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    void MatrizDocuRec(const QString& TipoPedido, const QString& CodPedido);
    // Rows 1 to 24.
    const TDuplicataNF& Duplicata(int Numero) const { return duplicatas_.at(static_cast<size_t>(Numero - 1)); }

    // ---- routines behind the named fields -------------------------------
    // Fills the three lines of an amount in words: kind "N" the invoice
    // total (width of "Extenso 1"), "D" the first instalment ("Extenso 1
    // Dup"); 35 when the row is missing or 0.
    void ValorExtenso(const QString& Tipo, double Valor);
    const QStringList& LinhasExtenso(const QString& Tipo) const;
    void PMontaDadosAdic();
    const QStringList& DadosAdicionais() const { return dadosAdic_; }
    // The observation's column and line count, or the observation cleared.
    void PPreparaObservacao(QString& Observacao, int& Linhas);
    // Applies a CPF or CNPJ mask ("999.999.999-99;1;_").
    static QString AplicaMascara(const QString& Valor, const QString& Mascara);

    // Options of single installations (the installation's settings; off by
    // default): service items are also told by a description beginning with
    // "SERVICO"; twelve blank lines after the items; the observation takes
    // one item line per "Valor" it holds.
    bool ServicosPorDescricao = false;
    bool DozeLinhasAposItens = false;
    bool ObsLinhasPorValor = false;

private:
    struct BlocoPendente {
        QStringList Linhas;
        int Coluna = -1;
        bool PodeImprimir = true;
    };
    struct BlocoServico;

    // data sets
    TClientDataSet& conjunto(const QString& Nome);
    TClientDataSet* procurarConjunto(const QString& Nome);
    void abrir(const QString& Nome, const TCondicaoSQL& Consulta);
    void abrirParametros();
    void montarCliente();
    static bool temLinha(TClientDataSet& Conjunto);
    QString texto(const QString& Conjunto, const QString& Campo);
    double real(const QString& Conjunto, const QString& Campo);
    static bool localizar(TClientDataSet& Conjunto, const QString& Campo, const QString& Valor);

    // output
    void iniciarSeNecessario();
    void imprimir(const QString& Texto, int Coluna, bool NovaLinha);
    void saltar(int Linhas);

    // the run
    void imprimirPagina(int Pagina, int Paginas, bool ComDuplicatas);
    void abrirItens(int Pagina);
    QString filtroServicos(bool Servicos) const;
    void percorrerLeiaute(int Pagina, int Paginas);
    bool asteriscos(const TLinhaTabulacao& Linha, int Pagina, int Paginas) const;
    QString comAsteriscos(const TLinhaTabulacao& Linha, const QString& Valor, int Pagina, int Paginas) const;
    QString valorColuna(const TLinhaTabulacao& Linha, bool Item);
    void areaItens(const QList<TLinhaTabulacao>& Campos, int Pagina, int Paginas);
    bool itemDaNota();
    void imprimirDesconto();

    // item fields and the pending block
    void PImprimeCampo(const QString& Texto, int Coluna, bool FimLinha);
    void chanceBloco(int Coluna);
    void fimDeLinhaItem();
    void campoItem(const TLinhaTabulacao& Campo, bool Ultimo);
    void campoNomeadoItem(const TLinhaTabulacao& Campo, bool Ultimo);
    QStringList descricaoAvulsa();
    QString descricaoGrade();
    bool produtoCliente(QString& Referencia, QString& Descricao);
    QString codigoPedidoLotes();
    QStringList montaLotes(bool UmaLinha, bool ComQuantidade);
    QString textoSeries();
    QString textoPermuta();

    // header and footer named fields
    void campoNomeado(const TLinhaTabulacao& Linha, int Pagina, int Paginas);
    QString passosNumericos(double Valor, const QString& Mascara, int Tamanho) const;
    double valorProdutos();
    double totalDoBanco(const QString& Nome, int Decimais);
    QString formata(const QString& Mascara, double Valor) const;

    // the service block
    void PImprimeServicos(int Coluna, double& TotalServicosNota, bool GeraNotaUnica, int Paginas, int Pagina,
                          int Linhas);

    TCustomConnection* conexao_;
    TCustomConnection* conexaoTabula_;
    std::unique_ptr<TPrintFast> pf_;
    std::unique_ptr<TVlrExtenso> vlrExtenso_;
    QMap<QString, std::shared_ptr<TClientDataSet>> conjuntos_;  // by upper-case name
    TLeiauteTabulacao leiaute_;
    TLeiauteTabulacao leiauteServico_;
    bool iniciado_ = false;

    // per run
    QStringList listaNF_, listaSerie_;
    QString codEmpresa_;

    // per invoice
    QString numeroDado_;  // the number the run asked for
    QString numNF_;       // the working invoice number
    QString serie_;
    QString tpOperacao_;
    QString tipoPedidoNota_, codPedidoNota_;
    bool umReceberPorNota_ = false;
    bool geraNotaUnica_ = false;
    bool temServicos_ = false;
    bool unitarioLiquido_ = false;
    bool totalLiquido_ = false;
    int linhasEntreNF_ = 0;
    bool duplicatasNaLinha_ = true;  // the instalment fields print on this NFSAIDC row
    double totalServicosNota_ = 0;

    // per page
    std::array<TDuplicataNF, 24> duplicatas_;
    QStringList extensoNota_{QString(), QString(), QString()};
    QStringList extensoDup_{QString(), QString(), QString()};
    QStringList dadosAdic_;
    QString observacao_;
    int colunaObs_ = 10;
    int linhasItens_ = 0;
    int linhasExtras_ = 0;
    int itensImpressos_ = 0;
    double somaDescPerc_ = 0;
    double somaDescItens_ = 0;
    double ultimoTotalDesconto_ = 0;
    double permutaItem_ = 0;
    BlocoPendente bloco_;
};
