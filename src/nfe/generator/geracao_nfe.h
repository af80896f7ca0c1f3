#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

struct _xmlDoc;
struct _xmlNode;
using xmlDocPtr = _xmlDoc*;
using xmlNodePtr = _xmlNode*;

class TCdoperc;
class TCidades;
class TPedidoestorno;
class TFiliais;
class TParametrosBO;
class TParanfe;
class TSQLConnection;
class TSQLQuery;

// One row of the items data set (or any open query) read by column name:
// trimmed text, "" for NULL or a column the query does not have; numbers 0
// then.
struct TItemNFe {
    TSQLQuery& q;
    QString texto(const char* Nome) const;
    double valor(const char* Nome) const;
};

// One row read into a map of its columns (name -> value), read as the items
// data set is: trimmed text, "" for NULL or a column the row lacks; numbers
// 0 then.
struct TLinhaNFe {
    const QVariantMap& m;
    QString texto(const char* Nome) const;
    double valor(const char* Nome) const;
};

// The generation state of one NF-e document: what its group builders share
// and later groups read, the registers read once for the document (its
// operation type, the logged branch, the NF-e settings) and the tree being
// built. One object per document; nothing of it outlives the run.
struct TGeracaoNFe {
    TGeracaoNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho);
    ~TGeracaoNFe();
    TGeracaoNFe(const TGeracaoNFe&) = delete;
    TGeracaoNFe& operator=(const TGeracaoNFe&) = delete;

    // A column of the header row, trimmed text ("" for NULL).
    QString campo(const char* Nome) const;
    int inteiro(const char* Nome) const;
    // Registers the groups look up, each read once for the document;
    // nullptr when there is no such row.
    const TCidades* cidade(const QString& CodCidade);
    const TFiliais* filial(const QString& CodEmpresa);
    // The reversal row of the invoice's order (logged branch), or nullptr.
    const TPedidoestorno* estorno();

    TSQLConnection* conexao;
    TSQLQuery& cabecalho;
    QString codEmpresa, numNF, serie, tpEmis, chave, serieChave, tpNF;

    // Read once for the document: the settings through a facade of the
    // document's own, which keeps the parameter tables it has read.
    std::unique_ptr<TParametrosBO> parametros;
    std::unique_ptr<TCdoperc> operacao;         // never null: empty for an unknown code
    std::unique_ptr<TFiliais> filialLogada;     // never null
    std::shared_ptr<const TParanfe> paranfe;    // of the invoice's branch
    std::shared_ptr<const TParanfe> paranfeLogada;
    QString ufFilialLogada, cnpjFilialLogada;

    // Shared by the groups.
    int tipoPagamentoOutros = 0;
    bool ressarcimentoICMSST = false;
    int apuracaoICMSST = 0;
    int ajusteICMSST = 0;
    bool restituicaoICMSST = false;
    bool notaCreditoICMS = false;
    bool anulacaoFrete = false;
    int complementoValor = 0;
    bool complementoDifal = false;
    bool complementoFcp = false;
    QString finNFe;
    bool ajusteST3 = false;
    bool apropriacaoCredito = false;
    QString numNFOrigCompl, serieNFOrigem;
    QString ufDestinatario, indIEDest, documentoDestinatario, nomeDestinatario;
    bool exportacao = false;
    bool importacao = false;
    bool usaFormasPagamento = false;
    bool grupoCobranca = false;
    double fcpSTRetidoTotal = 0;
    double fcpItensSemRetido = 0;
    // Running totals the item builder keeps while writing the items.
    double totalProdutos = 0, totalDescontos = 0, pisProdutos = 0, cofinsProdutos = 0;
    double totalServicos = 0, pisServicos = 0, cofinsServicos = 0;
    double totalDesonerado = 0;    // relief, with the relief adjustment option
    double valorCreditoICMS = 0;   // an ICMS credit document's ICMS
    double totalAproxTributos = 0; // an import complement's approximate taxes
    double totalII = 0;            // the import data's II
    double totalServicosPedidos = 0; // services of the invoice's orders
    double vNF = 0;                // the document total as the totals wrote it
    // The simulated ICMS of interstate sales of previously taxed items.
    double icmsOperacaoTributadosAntes = 0;
    // Read once for the document by the item builder.
    QString crt;
    int quantidadeItens = 0;
    QString cidadeServicoAnterior;  // the service city of an earlier ISSQN item
    // The import declaration of an import entry, read once for the document.
    struct InfoImportacao {
        struct Produto {
            QString fabricante;
            double baseII = 0, despesas = 0, ii = 0, iof = 0, afrmm = 0;
        };
        bool existe = false;
        QString numero, dataRegistro, dataDesembaraco, uf, local, via, exportador;
        QHash<QString, Produto> produtos;
    } dadosImportacao;
    // Switches of the item tax groups, read once for the document.
    struct OpcoesItens {
        bool omitirPRedBCST = false, ajustarDesoneracao = false, nota2018005 = false;
        bool dadosSTRetido = false, icmsEfetivo = false, fcpSTRetidoEmICMSST = false;
        QString ufsDifalSimples;
        // The plain sale operations (no return), whose invoices are a source of retained ST.
        QStringList operacoesVenda;
    } opcoesItens;
    // The batch write-offs of an invoice without order, by product, read
    // once for the batch texts of its items.
    struct LoteNota {
        QString codLote;
        double quantidade = 0;
        QDate fabricacao, validade;
    };
    QHash<QString, QList<LoteNota>> lotesNota;
    bool lotesNotaLidos = false;

    xmlDocPtr documento = nullptr;

private:
    QHash<QString, std::shared_ptr<TCidades>> cidades_;
    QHash<QString, std::shared_ptr<TFiliais>> filiais_;
    std::shared_ptr<TPedidoestorno> estorno_;
    bool estornoLido_ = false;

public:
    xmlNodePtr infNFe = nullptr;
};
