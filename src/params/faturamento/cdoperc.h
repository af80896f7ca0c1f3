#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "core/db/generic_dao.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// An operation type: one CDOPERC row, keyed by the three-character CODOPER
// that orders and invoices store. It carries the document's CFOP pairs
// ("5102/6102" in NOP and NOP2), what the document generates (receivables,
// payables, stock, accounting, fiscal books), which taxes apply and how
// their bases are formed, the cash, bank and card integrations and which
// special kind of note the document is. One property per column, in the
// table's order, named as the column.
//
// Older switches are the letters "S"/"N", compared exactly ("s" is not
// "S"); newer ones the integers 1/0. Notacomplementodifal and
// NotaComplementoFCP are truth values over integer columns (1/0).
//
// A type made here starts empty, except PisCofinsIncideICMS 1 (ICMS is not
// deducted from the PIS/COFINS base) and OrigemProcessoC111 2: the starting
// values of a new or temporary type. A type read by the DAO takes exactly
// its row's values, these two included (a NULL reads as 0).
class TCdoperc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Nop, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Percentual, 0)
    MOVANTA_COLUNA(QString, Comissao, {})
    MOVANTA_COLUNA(QString, Mapavenda, {})
    MOVANTA_COLUNA(QString, Gerarec, {})
    MOVANTA_COLUNA(QString, Icms, {})
    MOVANTA_COLUNA(QString, Ipi, {})
    MOVANTA_COLUNA(QString, Baseicm, {})
    MOVANTA_COLUNA(QString, Atualest, {})
    MOVANTA_COLUNA(QString, Geractb, {})
    MOVANTA_COLUNA(QString, Geralivros, {})
    MOVANTA_COLUNA(QString, Tpoperacao, {})
    MOVANTA_COLUNA(QString, Gerapagar, {})
    MOVANTA_COLUNA(QString, Baixaorc, {})
    MOVANTA_COLUNA(QString, Devvenda, {})
    MOVANTA_COLUNA(QString, Devcmp, {})
    MOVANTA_COLUNA(QString, Intban, {})
    MOVANTA_COLUNA(QString, Intcxa, {})
    MOVANTA_COLUNA(QString, Intpredata, {})
    MOVANTA_COLUNA(QString, Emitecheque, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Codagen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Infcontacxa, {})
    MOVANTA_COLUNA(QString, Entconsig, {})
    MOVANTA_COLUNA(QString, Devconsig, {})
    MOVANTA_COLUNA(QString, Saidconsig, {})
    MOVANTA_COLUNA(QString, Devconsignaovend, {})
    MOVANTA_COLUNA(QString, Geralivroipi, {})
    MOVANTA_COLUNA(QString, Infobslivrofiscal, {})
    MOVANTA_COLUNA(QString, Faturamentoconsignacao, {})
    MOVANTA_COLUNA(QString, Fatmercconsig, {})
    MOVANTA_COLUNA_F(QString, Gravacusto, {}, "nova")
    MOVANTA_COLUNA(QString, Ipisemprebaseicm, {})
    MOVANTA_COLUNA(double, Percpiscofins, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Ipiincidefrete, {})
    MOVANTA_COLUNA(QString, Imprimenf, {})
    MOVANTA_COLUNA(QString, Outrasdespesastributadas, {})
    MOVANTA_COLUNA(QString, Freteincideicms, {})
    MOVANTA_COLUNA(QString, Tipovinculo, {})
    MOVANTA_COLUNA(QString, Opcaovinculo, {})
    MOVANTA_COLUNA(QString, Codvinculo, {})
    MOVANTA_COLUNA(QString, Somenteimportacao, {})
    MOVANTA_COLUNA(QString, Mapacompras, {})
    MOVANTA_COLUNA(QString, Ipibasest, {})
    MOVANTA_COLUNA(QString, Nop2, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(QString, Isencaoiss, {})
    MOVANTA_COLUNA(QString, Substribmanual, {})
    MOVANTA_COLUNA(QString, Solicitainssretido, {})
    MOVANTA_COLUNA(QString, Nfeajuste, {})
    MOVANTA_COLUNA(QString, Icmsbasereduzida, {})
    MOVANTA_COLUNA(QString, Ipinfnaodestaca, {})
    MOVANTA_COLUNA(QString, Stnfnaodestaca, {})
    MOVANTA_COLUNA(int, Transfentrefiliais, 0)
    MOVANTA_COLUNA(QString, Abatefinanceirodevolucaonf, {})
    MOVANTA_COLUNA(int, Naogerapiscofins, 0)
    MOVANTA_COLUNA(QString, Descontoreduzbaseipi, {})
    MOVANTA_COLUNA(QString, Stdadosadicnaodestacar, {})
    MOVANTA_COLUNA(QString, Usaformadepagamento, {})
    MOVANTA_COLUNA(QString, Piscofinsincidefrete, {})
    MOVANTA_COLUNA(QString, Piscofinsincideencargos, {})
    MOVANTA_COLUNA(QString, Piscofinsincidedescontos, {})
    MOVANTA_COLUNA(QString, Piscofinsincideipi, {})
    MOVANTA_COLUNA(QString, Piscofinsincideseguro, {})
    MOVANTA_COLUNA(QString, Piscofinsincideoutrasdespesas, {})
    MOVANTA_COLUNA(QString, Piscofinsincideimpimportacao, {})
    MOVANTA_COLUNA(QString, Piscofinsincideicmsst, {})
    MOVANTA_COLUNA(QString, Antecipaicmsarroz, {})
    MOVANTA_COLUNA(QString, Simplesfat, {})
    MOVANTA_COLUNA(QString, Devolucaovariospedidos, {})
    MOVANTA_COLUNA(QString, Devolucaosimbolica, {})
    MOVANTA_COLUNA(QString, Operacaoexportacao, {})
    MOVANTA_COLUNA(QString, Gerarcreditodebitodeipi, {})
    MOVANTA_COLUNA(QString, Outrasdespesasincideicmsst, {})
    MOVANTA_COLUNA(QString, Freteincideicmsst, {})
    MOVANTA_COLUNA(QString, Usarnfajusteicmsst, {})
    MOVANTA_COLUNA(int, Nfajusteicmsst, 0)
    MOVANTA_COLUNA(QString, Seguroincideicms, {})
    MOVANTA_COLUNA(QString, Seguroincideicmsst, {})
    MOVANTA_COLUNA(QString, Contranotaprodutor, {})
    MOVANTA_COLUNA(int, Informardeducaobaseiss, 0)
    MOVANTA_COLUNA(int, Notacomplementovalor, 0)
    MOVANTA_COLUNA(QString, ContaAnal, {})
    MOVANTA_COLUNA(QString, Contacontabilservico, {})
    MOVANTA_COLUNA(int, TruncaValoresDevCompra, 0)
    MOVANTA_COLUNA(int, NotaComplementoImportacao, 0)
    MOVANTA_COLUNA(int, NotaFaturamentoECommerce, 0)
    MOVANTA_COLUNA(int, Geraicmsdesonerado, 0)
    MOVANTA_COLUNA(QString, RegistroE311DIFAL, {})
    MOVANTA_COLUNA(QString, RegistroE311FCP, {})
    MOVANTA_COLUNA(QString, RegistroE316, {})
    MOVANTA_COLUNA(int, FaturamentoEntregaFutura, 0)
    MOVANTA_COLUNA(int, NFApuracaoICMSST, 0)
    MOVANTA_COLUNA(int, PisCofinsIncideICMS, 1)
    MOVANTA_COLUNA(int, TransitoJulgado, 0)
    MOVANTA_COLUNA(int, OrigemProcessoC111, 2)
    MOVANTA_COLUNA(QString, IdentificacaoProcessoC111, {})
    MOVANTA_COLUNA(bool, Notacomplementodifal, false)
    MOVANTA_COLUNA(bool, NotaComplementoFCP, false)
    MOVANTA_COLUNA(int, NotaAnulacaoFrete, 0)
    MOVANTA_COLUNA(int, NotaCreditoICMS, 0)
    MOVANTA_COLUNA(int, AbateOutrasDespesasDevCompra, 0)
    MOVANTA_COLUNA(int, ApropriacaoCreditoICMS, 0)
    MOVANTA_COLUNA(int, ClienteEmpresaNFe, 0)
    MOVANTA_COLUNA(int, MotivoDesoneracao, 0)
    MOVANTA_COLUNA(int, SimplesRemessa, 0)
    MOVANTA_COLUNA(int, UtilizacaoCreditoICMS, 0)
    MOVANTA_COLUNA(QString, ContaCxa_Padrao, {})
    MOVANTA_COLUNA(int, EntradaDescontoAbateICMS, 0)
    MOVANTA_COLUNA(int, EntradaDescCalcICMSItem, 0)
    MOVANTA_COLUNA(int, EntradaNaoAproveitaICMSST, 0)
    MOVANTA_COLUNA(int, EntradaCalculaImpostoPorValor, 0)
    MOVANTA_COLUNA(int, EntradaDeduzirICMS, 0)
    MOVANTA_COLUNA(int, EntradaDescBaseICMSST, 0)
    MOVANTA_COLUNA(int, EntradaEncargosIncidemICMS, 0)
    MOVANTA_COLUNA(int, EntradaAbateICMSDesonerado, 0)
    MOVANTA_COLUNA(int, EntradaDesconsideraSTTotalNF, 0)
    MOVANTA_COLUNA(int, EntradaTipoFiscal, 0)
    MOVANTA_COLUNA(int, GeraIcmsStNaoContribuinte, 0)
    MOVANTA_COLUNA(int, ParceiroTribDestinacaoMerc, 0)
    // Whether the invoice is issued for the public health system: a column
    // only some databases have.
    MOVANTA_COLUNA_F(QString, Usasusnf, {}, "nova")
};

// A list of operation types that does not own them: whoever fills it frees
// the items, then the list.
class TColCdoperc : public TListaDe<TCdoperc> {
    Q_GADGET
public:
    TColCdoperc() : TListaDe<TCdoperc>(false) {}
    // A list that owns (frees) its types when Dono is true.
    explicit TColCdoperc(bool Dono) : TListaDe<TCdoperc>(Dono) {}

    // Appends the type and answers its index.
    int Add(TCdoperc* Item) { return Adicionar(Item); }
};

// The operation types of CDOPERC through the generic DAO, on the connection
// given (not owned). Failures carry the generic DAO's texts.
class TCdopercDaoImpl : public TGenericDAO {
public:
    explicit TCdopercDaoImpl(TSQLConnection* Conexao);
    // Whether this database's CDOPERC has the column (a later upgrade's).
    static bool TemColuna(TSQLConnection* Conexao, const QString& Coluna);

    // Every type that matches the condition, in the server's order; nullptr
    // when none does. The list owns its types.
    std::unique_ptr<TListaDe<TCdoperc>> Lista(const TCondicaoSQL& Where);
    // The type of that code; nullptr when there is none.
    std::unique_ptr<TCdoperc> BuscaPorCodigo(const QString& Codigo);
    // The codes of the types that match the condition (an empty one: every
    // type), for queries of other tables that filter on an operation code.
    QStringList Codigos(const TCondicaoSQL& Where);
    // DESCRICAO of the type of that code; empty when there is no such type
    // or it has no description.
    QString RetornaDescricao(const QString& Codigo);
    // NOP of the type of that code when it is an invoice type (TPOPERACAO 1
    // to 4), empty for a NULL one; none when there is no such type.
    std::optional<QString> RetornaNopNotaFiscal(const QString& Codigo);
    // OPERACAOEXPORTACAO of the type of that code, trimmed; empty when there
    // is no such type (read alone: the whole row is wide).
    QString RetornaOperacaoExportacao(const QString& Codigo);
    // ICMSBASEREDUZIDA "N" in every type.
    void DesabilitaIcmsBaseReduzida();

    // The register's writes, in the connection's running transaction. The
    // run's cached types are forgotten after each, so a later read sees the
    // row as written.
    // An empty NOP2 or IPISEMPREBASEICM is stored as NULL.
    // A new type (every column of the model; CODOPER its key).
    void Inclui(const TCdoperc& Operacao);
    // Every column of the type of Operacao's code but the key; false when
    // no type has that code.
    bool Altera(const TCdoperc& Operacao);
    // The type of that code; false when there was none.
    bool Exclui(const QString& Codigo);
    // Consulta opened on the whole row of that code (every column the
    // database has): the source of an integration row.
    void AbreOperacao(TSQLQuery& Consulta, const QString& Codigo);
    // Writes the type of that code, as this database holds it, into the
    // CDOPERC of Destino (another database): every column both tables have,
    // nulls included, the row added or replaced; in Destino's running
    // transaction. False, with nothing written, when this database has no
    // type of that code.
    bool CopiaPara(TSQLConnection* Destino, const QString& Codigo);
    // The name the audit and integration journals give the table.
    static QString NomeJournal();

private:
    void anularVazios(const QString& Codigo);
};
