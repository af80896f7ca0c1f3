#pragma once

#include "core/funcoes/registro.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

class TCamposobrigatorios;
struct TCondicaoSQL;
class TCdoperc;
template <class T>
class TListaDe;
class TSQLQuery;
class TParabanco;
class TParacad;
class TParacmp;
class TParactb;
class TParacxa;
class TParaecom;
class TColParaecom_produto;
class TParamECommerce;
class TParamrem;
class TParamsped;
class TParafat;
class TParafatemp;
class TParalogin;
class TParamdav;
class TParamecf;
class TParamentrega;
class TParamfe;
class TParamtrocas;
class TParanf;
class TParanfce;
class TParanfe;
class TParanfse;
class TParaorc;
class TParapag;
class TParapdv;
class TParaped;
class TParapesq;
class TPararec;
class TParatlm;
class TParaweb;
class TPerfilimposto_config;
class TCustomConnection;
class TSQLConnection;

// The one door through which business objects and screens read and write
// the system's settings: the parameter tables, each read by its own DAO into
// its own model, and the key/value rows of PARADIV (installation) and
// PARADIVEMP (branch). No other folder runs SQL of its own on them.
//
// An instance reads and writes on the connection it is bound to, else on the
// one the program registered for its parameters; with neither it refuses,
// and it never falls back on another connection.
//
// Parameter tables are read once per instance and kept: an installation
// table on first use (an empty table is not kept, so it is looked up again at
// every call until it has a row); a table given per branch for the branch
// last asked for (another branch reloads the slot); a table of the logged
// branch for that branch, reloaded when the logged branch changes, so a
// branch switch never leaves the previous branch's settings in use. Screens
// that need fresh settings destroy the shared instance.
//
// What the getters hand out stays valid for as long as the caller holds it,
// whatever the instance does afterwards (a reload, a new branch, its own
// destruction): the kept models are shared, read-only objects. A loader
// (Busca...) hands out a new model of the caller's own and keeps nothing.
//
// Key/value rows are read fresh at every call. Loader failures are raised as
// "Falha ao buscar <tabela>.\r" followed by the cause.
//
// Main thread only.
class TParametrosBO {
public:
    // Where the program's connection for its parameters is found: the
    // program registers it once (the main window, its main connection), and
    // the facade asks at each use, so it follows a connection that is
    // reopened. An empty function takes the registration back.
    struct TFonteConexao : FuncaoRegistrada<TSQLConnection*()> {};

    // The shared instance, created on the first call. Every call binds it to
    // the connection given, or, when none is given, to the program's
    // registered connection.
    static TParametrosBO* getInstancia(TSQLConnection* Conexao = nullptr);
    static TParametrosBO* get(TSQLConnection* Conexao = nullptr) { return getInstancia(Conexao); }
    // A separate instance of the caller's, with caches of its own, on the
    // connection given (none: the program's registered connection).
    static std::unique_ptr<TParametrosBO> NovaInstancia(TSQLConnection* Conexao = nullptr);
    // Frees the shared instance; the next getInstancia starts with empty
    // caches. Models handed out before stay valid.
    static void destruirInstancia();
    static void DestroyInstancia() { destruirInstancia(); }
    // Drops every row the instance keeps, so that its next readers load what
    // is stored now; the instance and its connection stay.
    void RecarregaTodos();

    TParametrosBO(const TParametrosBO&) = delete;
    TParametrosBO& operator=(const TParametrosBO&) = delete;
    ~TParametrosBO();

    // The connection the loaders of this instance use: the one it is bound
    // to, else the program's registered one. Raises "Conexão dos parâmetros
    // não definida." when there is neither; there is no other connection to
    // fall back on.
    TSQLConnection* Conexao() const;

    // One column of a settings table's first row that Condicao selects, as
    // text; empty when the table, the column or the row is missing (see
    // TLeituraParametroDao). Read fresh at every call.
    QString RetornaCampo(const QString& Tabela, const QString& Campo, const TCondicaoSQL& Condicao);

    // --- Key/value rows -------------------------------------------------

    // The PARADIV row of the key (keys are upper-case words; the key goes to
    // the database as given). Never null: a key without a row reads with
    // empty type and values. The instance keeps the row of its last call.
    std::shared_ptr<const TParaDiv> RetornaParaDiv(const QString& Chave);
    // The same read into a new row of the caller's.
    std::unique_ptr<TParaDiv> BuscaParaDiv(const QString& Chave);
    // The PARADIVEMP row of the branch and key, or none; values read through
    // the answer are empty when there is no row.
    TLinhaParaDivEmp RetornaParaDivEmp(const QString& CodEmpresa, const QString& Chave);
    TLinhaParaDivEmp BuscaParaDivEmp(const QString& CodEmpresa, const QString& Chave);

    // Writes the PARADIV row of the key (upper-cased) with the type letter
    // (upper-cased) and the value, taken as its text, in the one column the
    // letter names: "S" and "C" upper-cased, "D" a date and time, "F" a
    // floating-point number (decimal comma), "I" an integer, "B" upper-cased
    // blob text; another letter writes the row with every value empty. A
    // text that is no date or number raises its conversion error and writes
    // nothing. Runs on the connection given, else on the instance's.
    void GravaParaDiv(const QString& Chave, const QString& Tipo, const QVariant& Valor,
                      TSQLConnection* Conexao = nullptr);
    // The same for the PARADIVEMP row of the branch (upper-cased) and key,
    // with the rules-panel caption and flag written from Legenda and
    // UtilizaPainelRegras (so a save with the defaults clears them). A "D"
    // value is a date without time; a "B" value is upper-cased only when
    // MaiusculoBlob.
    void GravaParaDivEmp(const QString& CodEmpresa, const QString& Chave, const QString& Tipo,
                         const QVariant& Valor, const QString& Legenda = {}, int UtilizaPainelRegras = 0,
                         TCustomConnection* Conexao = nullptr, bool MaiusculoBlob = true);

    // --- Installation tables: read once per instance ---------------------
    // nullptr while the table has no row (looked up again at the next call).

    std::shared_ptr<const TParacad> RetornaParacad();
    std::shared_ptr<const TParafat> RetornaParafat();
    std::shared_ptr<const TParanf> RetornaParanf();
    std::shared_ptr<const TParacmp> RetornaParacmp();
    std::shared_ptr<const TParapag> RetornaParapag();
    std::shared_ptr<const TParatlm> RetornaParatlm();
    std::shared_ptr<const TParapesq> RetornaParapesq();
    std::shared_ptr<const TParapdv> RetornaParapdv();
    std::shared_ptr<const TParactb> RetornaParactb();
    std::shared_ptr<const TPararec> RetornaPararec();
    std::shared_ptr<const TParabanco> RetornaParabanco();
    std::shared_ptr<const TParamentrega> RetornaParamentrega();
    // The exchange settings; a failure of the read passes unchanged.
    std::shared_ptr<const TParamtrocas> RetornaParamtrocas();
    // Never nullptr: a table without a row gives all four switches off.
    std::shared_ptr<const TPerfilimposto_config> RetornaPerfilImpostoConfig();

    // --- Tables of the logged branch ---------------------------------------
    // The row of the branch logged now: kept while that branch stays logged,
    // read again after a branch switch; nullptr when the branch has no row.
    // Without a logged branch the session's failure is raised with the
    // table's prefix.

    std::shared_ptr<const TParanfse> RetornaParanfse();
    std::shared_ptr<const TParamecf> RetornaParamecf();

    // --- Tables per branch given -------------------------------------------
    // The kept row when it is the branch asked for (codes compared exactly),
    // else the branch's row read and kept in its place.

    // nullptr when the branch has no row.
    std::shared_ptr<const TParamdav> RetornaParamdav(const QString& CodEmpresa);
    std::shared_ptr<const TParanfce> RetornaParanfce(const QString& CodEmpresa);
    std::shared_ptr<const TParamfe> RetornaParamfe(const QString& CodEmpresa);
    // Never nullptr: a branch without a row reads as a model with the start
    // values (empty branch code), which is looked up again at the next call.
    std::shared_ptr<const TParanfe> RetornaParanfe(const QString& CodEmpresa);
    std::shared_ptr<const TParafatemp> RetornaParafatemp(const QString& CodEmpresa);
    // The address of the NF-e web service of that type for the authoriser
    // state, environment and layout version; empty when none is stored.
    QString RetornaURLWebServiceNFe(const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                                    const QString& VersaoXML);
    std::shared_ptr<const TParaecom> RetornaParaecom(const QString& CodEmpresa);

    // --- Loaders: a new model of the caller's, nothing kept -----------------

    std::unique_ptr<TParacad> BuscaParacad();
    std::unique_ptr<TParafat> BuscaParafat();
    std::unique_ptr<TParanf> BuscaParanf();
    std::unique_ptr<TParacmp> BuscaParacmp();
    std::unique_ptr<TParapag> BuscaParapag();
    std::unique_ptr<TParatlm> BuscaParatlm();
    std::unique_ptr<TParapesq> BuscaParapesq();
    std::unique_ptr<TParapdv> BuscaParapdv();
    std::unique_ptr<TParactb> BuscaParactb();
    std::unique_ptr<TPararec> BuscaPararec();
    std::unique_ptr<TParabanco> BuscaParabanco();
    std::unique_ptr<TParamentrega> BuscaParamentrega();
    std::unique_ptr<TPerfilimposto_config> BuscaPerfilImpostoConfig();
    // The row of the branch logged now.
    std::unique_ptr<TParanfse> BuscaParanfse();
    // The row of the branch given, or nullptr.
    std::unique_ptr<TParanfse> BuscaParanfse(const QString& CodEmpresa);
    std::unique_ptr<TParamecf> BuscaParamecf();
    std::unique_ptr<TParamdav> BuscaParamdav(const QString& CodEmpresa);
    std::unique_ptr<TParanfce> BuscaParanfce(const QString& CodEmpresa);
    std::unique_ptr<TParanfe> BuscaParanfe(const QString& CodEmpresa);
    std::unique_ptr<TParamfe> BuscaParamfe(const QString& CodEmpresa);
    std::unique_ptr<TParafatemp> BuscaParafatemp(const QString& CodEmpresa);
    std::unique_ptr<TParaecom> BuscaParaecom(const QString& CodEmpresa);
    // The store integration's settings (see TDadosParamECommerce), a new
    // object of the caller's read at every call; its refusal of a fixed
    // delivery service and database failures pass unchanged.
    std::unique_ptr<TParamECommerce> RetornaParamECommerce();
    // The store fields of the product of the condition (empty: every one);
    // nullptr when there is none.
    std::unique_ptr<TColParaecom_produto> ListaParaecom_produto(const TCondicaoSQL& Onde);
    // nullptr when the branch has no row.
    std::unique_ptr<TParamsped> BuscaParamsped(const QString& CodEmpresa);
    // The branch's bank-slip accounts (PARAMREM) by bank, agency and account;
    // an empty bank, agency or account matches any.
    std::vector<std::unique_ptr<TParamrem>> ListaParamrem(const QString& CodEmpresa, const QString& CodBanco = {},
                                                          const QString& Agencia = {}, const QString& Conta = {});
    // nullptr when the table has no row.
    std::unique_ptr<TParaped> BuscaParaped();
    std::unique_ptr<TParacxa> BuscaParacxa();
    std::unique_ptr<TParaorc> BuscaParaorc();
    // nullptr when the table has no row; raises when the database has no
    // such table (see ExisteParaweb).
    std::unique_ptr<TParaweb> BuscaParaweb();
    // Raises "Parâmetros de login não encontrados (PARALOGIN)." when the
    // table has no row: the reports to the maker cannot go without it.
    std::unique_ptr<TParalogin> BuscaParalogin();

    // --- Single settings, read at every call --------------------------------
    // Database failures pass unchanged.

    // The branch's NF-e schema files were written (PARANFE.ATUALIZOUXSD "S").
    bool RetornaAtualizouXSDNFe(const QString& CodEmpresa);
    // The branch's NFC-e schema files were written (PARANFCE.ATUALIZOUXSD 1).
    bool RetornaAtualizouXSDNFCe(const QString& CodEmpresa);
    void GravaAtualizouXSDNFCe(const QString& CodEmpresa);
    void GravaAtualizouXSDNFe(const QString& CodEmpresa);
    // The card reconciliation of the branch's checkout (a blank code: of the
    // first checkout row) is on; false where the database lacks the switch.
    bool RetornaConciliacaoCartao(const QString& CodEmpresa);
    // Stores the switch; true when the branch has a checkout row.
    bool GravaConciliacaoCartao(const QString& CodEmpresa, const QString& Valor);
    // The integration program need not be running (NAOCHECAINTEG "S");
    // false where the database lacks the switch.
    bool RetornaNaoChecaIntegracao();
    // The nature of operation (NOP) of the operation type of that code when
    // it is an invoice type (TPOPERACAO 1 to 4), empty text for a NULL one;
    // none when there is no such type.
    std::optional<QString> RetornaNopCdoperc(const QString& CodOper);
    // The codes of the operation types that count as sales on the sales
    // map (CDOPERC.MAPAVENDA "S").
    QStringList RetornaOperacoesMapaVenda();
    // Some operation type gives the discount of the reduced ICMS base
    // (CDOPERC.ICMSBASEREDUZIDA "S").
    bool ExisteOperacaoBaseReduzida();
    // Some operation type generates relieved ICMS (CDOPERC.GERAICMSDESONERADO 1).
    bool ExisteOperacaoGeraIcmsDesonerado();
    // The operation-type register's reads and writes of CDOPERC, on this
    // facade's connection and in its running transaction (database failures
    // pass unchanged). Each write forgets the types read so far, so the next
    // read sees the row as written.
    // The type of that code as stored now; nullptr when there is none.
    std::unique_ptr<TCdoperc> BuscaCdoperc(const QString& CodOper);
    // Every type's code in code order (the register's navigation).
    QStringList RetornaCodigosCdoperc();
    // Every type in the order of its nature (NOP), then code (the
    // register's search grid); nullptr when there is none.
    std::unique_ptr<TListaDe<TCdoperc>> ListaCdopercPorNop();
    bool CdopercTemColuna(const QString& Coluna);
    void IncluiCdoperc(const TCdoperc& Operacao);
    // False when no type has Operacao's code.
    bool AlteraCdoperc(const TCdoperc& Operacao);
    // The type and every user's access to it (CDOPERC_CADUSUA); false when
    // there was no such type.
    bool ExcluiCdoperc(const QString& CodOper);
    // Consulta opened on the whole stored row: an integration row's source.
    void AbreCdoperc(TSQLQuery& Consulta, const QString& CodOper);
    // The stored type copied into (deleted from) the CDOPERC of another
    // database, in Destino's running transaction: the columns both hold.
    // False when this database has no such type (Destino had no such type).
    bool CopiaCdopercPara(TSQLConnection* Destino, const QString& CodOper);
    static bool ExcluiCdopercEm(TSQLConnection* Destino, const QString& CodOper);
    // The table's name in the audit and integration journals.
    static QString NomeJournalCdoperc();

    // Turns the discount of the reduced ICMS base off in the billing
    // parameters and in every operation type, in one transaction; the kept
    // PARAFAT is read again at its next use. Failures pass unchanged.
    void DesabilitaIcmsBaseReduzida();

    // Sets the formula of the cost price (FORMULAPC) of every row of the
    // parameter table named (a plain table name, else "Nome inválido para o
    // banco de dados: X"); the kept PARAFAT is read again at its next use.
    // Failures pass unchanged.
    void GravaFormulaCusto(const QString& Tabela, const QString& Formula);

    // Sets the colours of billed and not billed orders (in the colour
    // notation of the order history) in every PARACAD row; the kept PARACAD
    // is read again at its next use. Failures pass unchanged.
    void GravaCoresPedidos(const QString& CorFaturado, const QString& CorNaoFaturado);
    // Whether the customer history's monthly mean is taken over the last
    // three months ("S") or over the whole time since the customer's
    // registration ("N"), for every station: PARACAD.HistMedia3Meses of
    // every row; the kept PARACAD is read again at its next use. Failures
    // pass unchanged.
    void GravaHistMedia3Meses(bool TresMeses);
    // Whether the customer search shows the chosen customer's history
    // (PARAORC.MostraHistoricoPesqCli 0) or not (1). Failures pass unchanged.
    void GravaMostraHistoricoPesqCli(bool Mostrar);
    // Sets the number of the next pre-printed invoice form
    // (PARATLM.NumFormulario) on Conexao, inside its caller's transaction;
    // the kept PARATLM is read again at its next use.
    void GravaNumFormulario(int Numero, TCustomConnection* Conexao);
    // PARATLM EXIBIRMSGTELAVARPEDINTCAIXA: whether the several-orders
    // billing tells of an operation that moves no cash ("S"/"N"); written
    // in a transaction of its own, kept whatever becomes of a running one.
    void GravaExibirMsgTelaVarPedIntCaixa(bool Exibir);

    // --- What the database has (the catalogue asked once per connection) ---

    bool ExisteParactb();
    bool ExisteParaweb();
    // The NF-e parameters table with its branch column.
    bool ExisteParanfe();
    // The NFS-e parameters table with its branch column.
    bool ExisteParanfse();
    bool ParacadTemColuna(const QString& Coluna);
    bool ParacmpTemColuna(const QString& Coluna);
    bool ParafatTemColuna(const QString& Coluna);
    bool ParapedTemColuna(const QString& Coluna);
    bool ParanfTemColuna(const QString& Coluna);
    bool ParanfceTemColuna(const QString& Coluna);
    bool ParanfeTemColuna(const QString& Coluna);
    bool ParatlmTemColuna(const QString& Coluna);
    // Whether the SAT parameter table is present with its branch column
    // (the table only exists where the SAT device was ever set up).
    bool ParasatPresente();

    // --- Savers ------------------------------------------------------------
    // Update the table's row when there is one, else insert it. The DAOs'
    // failures pass unchanged.

    // Then the kept PARACAD is read again.
    void GravaParacad(const TParacad& Paracad);
    // The product register's switches of PARAFAT and of PARACAD (see the
    // DAOs' GravaCadastroProduto), each table in one UPDATE on the
    // instance's connection, inside whatever transaction it holds; the other
    // columns stay as they are, and the kept rows are read again at their
    // next use. Failures pass unchanged.
    void GravaParafatCadastroProduto(const TParafat& Parafat);
    void GravaParacadCadastroProduto(const TParacad& Paracad);
    // The name of the billing parameters table, under which the audit rows
    // of its switches are written.
    static QString TabelaParafat();
    // The customer credits' two cash accounts on every PARACXA row, on the
    // connection given (inside whatever transaction it holds; the instance's
    // own when nullptr). Failures pass unchanged.
    void GravaContasCreditoParacxa(const QString& ContaInclui, const QString& ContaExclui,
                                   TSQLConnection* Conexao = nullptr);
    // Then the kept PARAPDV is read again.
    void GravaParapdv(const TParapdv& Parapdv);
    // The row of the model's branch; then that branch's row is read again and
    // kept.
    void GravaParafatemp(const TParafatemp& Parafatemp);
    // Then the kept configuration is the one saved.
    void GravaPerfilImpostoConfig(const TPerfilimposto_config& Config);
    // The tax-profile settings and the priority of their two kinds of
    // taxation (the "I" keys ORDEM_CLASFISCAL_PERFIL and
    // ORDEM_SEGMENTO_PERFIL: 0 first, 1 second, -1 off) in one transaction
    // (the caller's when one is running): all three rows or none. Then the
    // kept configuration is the one saved.
    void GravaPerfilImpostoConfig(const TPerfilimposto_config& Config, int OrdemClassificacao, int OrdemSegmento);
    // Drops the kept tax-profile settings and key/value row, so that their
    // next readers load what is stored now.
    void RecarregaPerfilImpostoConfig();

    // --- Screen field rules --------------------------------------------------

    // The required-field rule of a screen's field, read at every call; never
    // nullptr (empty values when there is no rule).
    std::unique_ptr<TCamposobrigatorios> RetornaCamposObrigatorios(const QString& Rotina, const QString& Campo);
    std::unique_ptr<TCamposobrigatorios> BuscaCamposObrigatorios(const QString& Rotina, const QString& Campo);
    // Whether the user may use a field that can be enabled per user: never
    // for an identifier below 1 or a blank user; always when no user has the
    // field enabled; otherwise only when this user has. A failure is raised
    // again with its class name after a carriage return.
    bool VerificaCampoHabilitadoUsuario(int IdCampo, const QString& Usuario);

    // --- Order parameters (the local order parameters screen) ---------------

    // The columns named (program constants) of the PARAPED, PARACAD and
    // PARAFAT rows with their values, in the caller's transaction; the kept
    // PARACAD and PARAFAT models go, so that their next readers load what
    // is stored now. Each answers the rows changed.
    int GravaParapedColunas(const QList<QPair<QString, QVariant>>& Valores);
    int GravaParacadColunas(const QList<QPair<QString, QVariant>>& Valores);
    int GravaParafatColunas(const QList<QPair<QString, QVariant>>& Valores);

    // --- Price formulas of the billing parameters ---

    // The cost, sale-price, real-profit and presumed-profit formulas of
    // PARAFAT as given, on Conexao inside its caller's transaction (none is
    // begun); the kept PARAFAT is read again at its next use. Failures pass
    // unchanged.
    void GravaFormulasPrecos(TCustomConnection* Conexao, const QString& Custo, const QString& Venda,
                             const QString& LucroReal, const QString& LucroPresumido);

    // --- Billing parameters screen ------------------------------------------

    // The parameter tables of one row that the screen edits column by column.
    enum class TTabelaFat { Parafat, Paracad, Paranf, Paratlm, Parapesq };
    // One column of the table's row as text (see RetornaCampo).
    QString RetornaCampoFat(TTabelaFat Tabela, const QString& Coluna);
    // Reads the PARATLM row with the columns the billing parameters show,
    // only to know it can be read; a failure is raised with the screen's
    // message for it, followed by the database's reason.
    void AbreParatlm();
    // Whether the table has the column.
    bool TemColunaFat(TTabelaFat Tabela, const QString& Coluna);
    // The columns named (program constants, never outside text) of the
    // table's row set to the values given (an empty PARAPESQ gains its row
    // first), on the instance's connection inside whatever transaction it
    // holds; the kept row of that table is read again at its next use.
    // Failures pass unchanged.
    void GravaColunasFat(TTabelaFat Tabela, const QList<QPair<QString, QVariant>>& Valores);
    // The name of the settings table, under which the audit rows of its
    // changes are written.
    static QString TabelaParacad();
    // PARANFE.USARREFGRADE of the branch's row, inside whatever transaction
    // the instance's connection holds; the kept PARANFE is read again.
    void GravaUsarRefGradeParanfe(const QString& CodEmpresa, const QString& Valor);
    // The items of the operation types of those kinds (CDOPERC.TPOPERACAO),
    // in table order, each as the code, " -- " and the description.
    QStringList OperacoesDosTiposFat(const QStringList& Tipos);

    // --- Billing parameters: field rules ------------------------------------

    // The agency and account of each bank-slip account of the bank (of any
    // branch), of that agency too when one is given, in table order.
    QList<QPair<QString, QString>> ContasRemessaDoBanco(const QString& CodBanco, const QString& Agencia = {});
    // The code and description of the operation types a sale inside the
    // state may default to, in table order.
    QList<QPair<QString, QString>> OperacoesPadraoVendaFat();

private:
    explicit TParametrosBO(TSQLConnection* Conexao);

    TSQLConnection* conexao_ = nullptr;  // nullptr: the program's registered connection

    std::shared_ptr<const TParaDiv> paraDiv_;  // the row of the last RetornaParaDiv

    std::shared_ptr<const TParacad> paracad_;
    std::shared_ptr<const TParafat> parafat_;
    std::shared_ptr<const TParanf> paranf_;
    std::shared_ptr<const TParacmp> paracmp_;
    std::shared_ptr<const TParapag> parapag_;
    std::shared_ptr<const TParatlm> paratlm_;
    std::shared_ptr<const TParapesq> parapesq_;
    std::shared_ptr<const TParapdv> parapdv_;
    std::shared_ptr<const TParactb> paractb_;
    std::shared_ptr<const TPararec> pararec_;
    std::shared_ptr<const TParabanco> parabanco_;
    std::shared_ptr<const TParamentrega> paramentrega_;
    std::shared_ptr<const TParamtrocas> paramtrocas_;
    std::shared_ptr<const TPerfilimposto_config> perfilImpostoConfig_;
    std::shared_ptr<const TParanfse> paranfse_;
    std::shared_ptr<const TParamecf> paramecf_;
    std::shared_ptr<const TParamdav> paramdav_;
    std::shared_ptr<const TParanfce> paranfce_;
    std::shared_ptr<const TParanfe> paranfe_;
    std::shared_ptr<const TParamfe> paramfe_;
    std::shared_ptr<const TParafatemp> parafatemp_;
    std::shared_ptr<const TParaecom> paraecom_;
};
