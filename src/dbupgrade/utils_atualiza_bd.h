#pragma once

#include "core/db/sql_connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class TSQLQuery;

// Progress of an upgrade run: Nivel 0 is the line of the current step, Nivel 1
// the line of the object being worked on (field, index, table). An empty text
// clears the line.
using TEventoProgresso = std::function<void(const QString& Mensagem, int Nivel)>;
// One error row of an upgrade run: Titulo names the failing routine and object,
// Detalhe says what went wrong (as a rule "Exceção: " + the engine's message).
using TEventoErro = std::function<void(const QString& Titulo, const QString& Detalhe)>;
// A statement that changed the database, once committed: its text only (the
// values bound to it are never passed on).
using TEventoAlteracao = std::function<void(const QString& Comando)>;

// Kinds of catalogue question of FVerificaExistencia (0 to 12).
using TTipoVerificacao = int;
namespace verificacao {
constexpr TTipoVerificacao Dominio = 0;          // domain Nome exists
constexpr TTipoVerificacao Tabela = 1;           // table Tabela exists (has fields)
constexpr TTipoVerificacao Campo = 2;            // field Nome of Tabela exists
constexpr TTipoVerificacao Indice = 3;           // index Nome of Tabela exists
constexpr TTipoVerificacao Constraint = 4;       // constraint or index Nome on Tabela
constexpr TTipoVerificacao Procedure = 5;        // stored procedure Nome exists
constexpr TTipoVerificacao Trigger = 6;          // user trigger Nome on Tabela exists
constexpr TTipoVerificacao Generator = 7;        // generator Nome exists
constexpr TTipoVerificacao NotNull = 8;          // field Nome of Tabela is NOT NULL
constexpr TTipoVerificacao Excecao = 9;          // exception Nome (or Tabela, when given) exists
constexpr TTipoVerificacao Registro = 10;        // a row of Tabela whose column Nome equals Conteudo
constexpr TTipoVerificacao DescricaoTabela = 11; // description of Tabela equals Conteudo
constexpr TTipoVerificacao DescricaoCampo = 12;  // description of field Nome of Tabela equals Conteudo
}  // namespace verificacao

// Trigger kinds of fbAtualizaTrigger; 6 drops the trigger.
enum TTipoTrigger {
    ttBeforeInsert = 0,
    ttAfterInsert = 1,
    ttBeforeUpdate = 2,
    ttAfterUpdate = 3,
    ttBeforeDelete = 4,
    ttAfterDelete = 5,
    ttDrop = 6,
};

// The toolkit both database upgraders are built on. Every operation asks the
// catalogue first and changes only what differs, so the upgrade steps can run
// again and again; every statement runs in a transaction of its own that is
// committed at once. A failure is reported through the error callback with a
// label naming the routine and its object, rolled back and raised again.
//
// Names of tables, fields, domains, indexes, constraints, triggers and
// generators must be plain identifiers (letters, digits, "_" and "$"); any
// other text is refused before it reaches a statement. Values go into the
// statements as parameters, or properly quoted where the engine takes no
// parameter (DEFAULT clauses, COMMENT ON).
class TUtilsAtualizaBD {
public:
    // Stores the connection (not owned), the callbacks (either may be empty)
    // and the skip-foreign-keys flag; clears the error flag. Opens nothing.
    TUtilsAtualizaBD(TSQLConnection* Conexao, TEventoProgresso OnProgresso, TEventoErro OnErro,
                     bool IgnoraChaveEstrangeira);
    virtual ~TUtilsAtualizaBD();
    TUtilsAtualizaBD(const TUtilsAtualizaBD&) = delete;
    TUtilsAtualizaBD& operator=(const TUtilsAtualizaBD&) = delete;

    TSQLConnection* Conexao() const { return FConexao; }
    // Who hears of every change the upgrader commits (a log of what changed);
    // may be empty.
    void DefinirOnAlteracao(TEventoAlteracao OnAlteracao) { FOnAlteracao = std::move(OnAlteracao); }
    bool IgnoraChaveEstrangeira() const { return FIgnoraChaveEstrangeira; }

    // ---- reporting ---------------------------------------------------------

    // Passes the text and its level to the progress callback, when there is one.
    void PInformaProgresso(const QString& Mensagem, int Nivel);
    // Passes a committed change to the change callback, when there is one.
    void PInformaAlteracao(const QString& Comando);
    // Rolls back the open transaction, sets the error flag and hands the row to
    // the error callback (when there is one). Returns true; raises nothing.
    bool FRegistraErro(const QString& Titulo, const QString& Detalhe);
    // Rolls back the open transaction; true when an error was reported since
    // construction or the last PLimpaErro.
    bool FHouveErro();
    // Rolls back the open transaction and clears the error flag.
    void PLimpaErro();

    // ---- the upgrader's transaction (identifier 1, read committed) ----------

    // Starts the transaction unless transaction Id is already open (then reused).
    void PIniciaTransacao(int Id = 1);
    // Commits the open transaction; nothing when none is open.
    void PConfirmaTransacao(int Id = 1);
    // Rolls back the open transaction; nothing when none is open.
    void PCancelaTransacao(int Id = 1);

    // Runs one statement in the upgrader's transaction and commits. ParamCheck
    // false sends the text as it stands (procedure and trigger bodies use ":").
    // On failure: error row (RotuloErro, "Exceção: " + message), raise again.
    void fbExecutaSQL(const QString& SQL, const QString& RotuloErro, bool ParamCheck = true);

    // ---- catalogue questions -------------------------------------------------

    // One question of the kinds 0 to 12 (see namespace verificacao). Names are
    // compared upper-cased, except the table and column of kind 10. A kind
    // outside 0 to 12 raises; nothing is reported.
    bool FVerificaExistencia(const QString& Nome, const QString& Tabela, TTipoVerificacao Tipo,
                             const QString& Conteudo = QString());
    // The field's current domain (trimmed, upper-cased); empty when the field
    // does not exist. Dominio plays no part in the answer.
    void FRetornaDominioCampo(const QString& Tabela, const QString& Campo, const QString& Dominio,
                              QString& Resultado);
    // True when the primary key NomeConstraint is made of exactly the columns of
    // Campos, in that order (blanks and letter case ignored).
    bool FComparaCamposPK(const QString& NomeConstraint, const QString& Campos);
    // Name of the table's PRIMARY KEY constraint as the catalogue holds it
    // (blank-padded), empty when it has none.
    QString FRetornaNomePK(const QString& Tabela);
    void FRetornaNomePK(const QString& Tabela, QString& Nome) { Nome = FRetornaNomePK(Tabela); }
    // Name of the table's first UNIQUE constraint, empty when it has none.
    QString FRetornaNomeUnique(const QString& Tabela);
    void FRetornaNomeUNQ(const QString& Tabela, QString& Nome) { Nome = FRetornaNomeUnique(Tabela); }
    // True when the index is made of exactly the columns of Campos, in segment
    // order (blanks ignored, letter case significant).
    bool FComparaCamposIndice(const QString& Indice, const QString& Campos);
    // The index's columns (trimmed) in segment order; empty when it does not exist.
    QStringList FRetornaCamposIndice(const QString& Indice);
    // True when every line of Esperados equals some line of Lista; false when
    // either list is empty or blank.
    static bool FListaContemTodos(const QStringList& Lista, const QStringList& Esperados);
    // Text of column Campo in the first row of Tabela (with the condition when
    // given); empty when there is no row.
    void FRetornaValorCampo(const QString& Tabela, const QString& Campo, const QString& Condicao,
                            QString& Valor);

    // ---- run-once log SCRIPTS ------------------------------------------------

    // Ends a step: clears both progress lines; when Grava, records NomePasso in
    // SCRIPTS (failure: error row "Grava Script. REGISTRO:" + name, raise).
    void PGravaScript(const QString& NomePasso, bool Grava);
    // True when SCRIPTS has no row for the step (exact comparison).
    bool FScriptPendente(const QString& NomePasso);
    // True when SCRIPTS has the baseline row "ATUALIZANDO BANCO 9.03A".
    bool FExisteAtualizacaoBase();

    // ---- schema changes -------------------------------------------------------

    // Creates the domain ("CREATE DOMAIN d AS definition clause") when missing;
    // an existing domain is never altered.
    bool fbAtualizaEstruturaDominio(const QString& Dominio, const QString& Definicao, const QString& Restricao);
    // Creates the table with one field. An "already exists" failure raises
    // without an error row.
    bool fbAtualizaEstruturaTabela(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                   const QString& Restricao);
    // Brings one field (and its table) to the wanted domain, NOT NULL state
    // (when AjustaNotNull), default and descriptions; fills NULL rows with the
    // default when something changed. An unknown domain is refused: error row,
    // result false, nothing raised. So is a change the rows do not allow,
    // which leaves every row as it is: NOT NULL while rows hold no value and
    // there is no default to fill them with, or a narrower text domain (or a
    // text domain for a field of another type) while a value is longer than
    // it or something else uses the field.
    bool fbAtualizaEstruturaCampo(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                  const QString& Restricao, const QString& ValorPadrao, bool AjustaNotNull,
                                  const QString& DescricaoTabela, const QString& DescricaoCampo);
    // fbAtualizaEstruturaCampo with AjustaNotNull true: the usual form.
    bool fbAtualizaEstruturaCampoPadrao(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                        const QString& Restricao, const QString& ValorPadrao,
                                        const QString& DescricaoTabela, const QString& DescricaoCampo);
    // Sets (Restricao "NOT NULL") or clears the field's NOT NULL state. Rows
    // holding NULL are not filled here.
    bool fbAtualizaNotNull(const QString& Tabela, const QString& Campo, const QString& Restricao);
    // Writes the table's description when Descricao is given and differs.
    void VerificaDescricaoTabela(const QString& Tabela, const QString& Descricao);
    // Writes the field's description when Descricao is given and differs.
    void VerificaDescricaoCampo(const QString& Campo, const QString& Tabela, const QString& Descricao);
    // Writes the field's description (even when equal); false when the field
    // does not exist.
    bool fbAtualizaDescricaoCampo(const QString& Campo, const QString& Tabela, const QString& Descricao);
    // Drops the field when it exists.
    void fbExcluiCampo(const QString& Tabela, const QString& Campo);
    // Creates the index when missing; re-creates it (never descending) when its
    // columns differ; leaves it alone when they match. Descendente counts only
    // with Unico.
    bool fbAtualizaEstruturaIndex(const QString& Indice, const QString& Tabela, const QString& Campos, bool Unico,
                                  bool Descendente);
    // Recomputes the statistics of every index of the table.
    void ReCalculaIndice(const QString& Tabela);
    // Creates the generator when missing; then raises it to Valor when Valor is
    // not 0 and the generator is lower.
    bool fbAtualizaGenerator(const QString& Nome, qint64 Valor);
    // Raises the generator to Valor when it is lower; never lowers it.
    bool fbAjustaValorGenerator(const QString& Nome, qint64 Valor);
    // Creates the exception, or changes the message of an existing one.
    void fbAtualizaException(const QString& Nome, const QString& Mensagem);

    // ---- keys and triggers -----------------------------------------------------

    // Creates or re-creates a key: Tipo "PK" (re-created when its columns
    // differ, integration triggers rewritten after), "UNQ", anything else a
    // foreign key (skipped while the skip-foreign-keys flag is set). Reports
    // its errors.
    bool fbAtualizaEstruturaConstraint(const QString& Tipo, const QString& Nome, const QString& Campos,
                                       const QString& Tabela, const QString& CamposReferencia,
                                       const QString& TabelaReferencia);
    // The same, with the error rows of the key creations switched by
    // InformaErro. The last argument is not used.
    bool fbAtualizaConstraint(const QString& Tipo, const QString& Nome, const QString& Campos, const QString& Tabela,
                              const QString& CamposReferencia, const QString& TabelaReferencia, bool InformaErro,
                              const QString& NaoUsado = QString());
    // Drops the constraint when a constraint or index of that name exists on the table.
    void fbExcluiConstraint(const QString& NomeConstraint, const QString& Tabela);
    // Drops the constraint without asking first (a missing one fails).
    void PExcluiConstraint(const QString& Tabela, const QString& NomeConstraint);
    // Drops the table's primary key when it is not named "PK_" + Tabela.
    void pexcluirpk(const QString& Tabela);
    // Turns the engine's duplicate-key message into the readable one.
    static void FTraduzErroDuplicidade(const QString& Tabela, const QString& Mensagem, QString& Resultado);
    // Prepares the integration journal and triggers for a new primary key.
    void PAjustaChaveIntegracao(const QString& Tabela, const QString& Campos);
    // Rewrites the table's integration triggers (_INC, _ALT, _EXC, only those
    // that exist) for the key Campos, and re-orders the journal rows of
    // ENCERRA, VENDPDV and MVGERAL.
    void AtualizaTriggersOffline(const QString& Tabela, const QString& Campos);
    // Kinds 0 to 5: alters the trigger when it exists on the table (active,
    // position 0), else creates it. Kind 6: drops it when it exists.
    bool fbAtualizaTrigger(const QString& Tabela, const QString& NomeTrigger, TTipoTrigger Tipo, const QString& Corpo);

    // ---- data statements and trigger switching -------------------------------

    // Builds and runs "A" UPDATE Tabela SET Valores [WHERE Condicao] (with the
    // table's triggers switched off), "I" INSERT INTO Tabela(Valores) VALUES
    // (Condicao) or the SELECT Condicao, anything else DELETE [WHERE Condicao];
    // PARATLM.INTEGGERAL is 1 meanwhile. Valores and Condicao are the steps'
    // own SQL text.
    bool fbAtualizaDados(const QString& Operacao, const QString& Tabela, const QString& Valores,
                         const QString& Condicao);
    // Sets PARATLM.INTEGGERAL on every row, when the column exists.
    void PTrataIntegracao(int Valor);
    // Activates or deactivates every user trigger of the table.
    void PAtivaTriggers(const QString& Tabela, bool Ativa);

    // ---- data operations -------------------------------------------------------

    // Inserts or updates a report-column definition of VARCOREL; true for an
    // insert, false for an update.
    bool fbAtualizaVarCoRel(const QString& Tabela, const QString& Campo, const QString& NomeForm,
                            const QString& Descricao, int Tamanho, const QString& Mascara, bool Calculado,
                            const QString& Formula, bool TotalCol);
    // Inserts the PARADIV key with its value in the column Tipo names ("S",
    // "C", "D", "F", "I", "B"); an existing key is overwritten only when Sobrescreve.
    void PAtualizaParaDiv(const QString& Chave, const QString& Tipo, const QString& Valor, bool Sobrescreve);
    void PGravaParametroDiverso(const QString& Chave, const QString& Tipo, const QString& Valor, bool Sobrescreve)
    {
        PAtualizaParaDiv(Chave, Tipo, Valor, Sobrescreve);
    }
    // NF-e web-service address by state, service, environment (and version).
    void PAlterarWebService(const QString& UF, const QString& TipoWs, const QString& TipoAmb, const QString& URL,
                            const QString& Versao);
    void PAlterarWebService(const QString& UF, const QString& TipoWs, const QString& TipoAmb, const QString& URL);
    // NFC-e web-service address.
    void PAlterarWebServiceNFCe(const QString& UF, const QString& TipoWs, const QString& TipoAmb, const QString& URL,
                                const QString& Versao);
    // NFS-e web service of a city (one per city).
    void PAlterarWebServiceNFSE(int IdPrefeitura, const QString& PortalFiscal, const QString& URLProducao,
                                const QString& URLHomologacao);
    // NFS-e web service of a city per service kind.
    void PAlterarWebServicePARANFSEWS(int IdPrefeitura, int TipoWebService, const QString& PortalFiscal,
                                      const QString& PortalFiscalHomologacao, const QString& URLProducao,
                                      const QString& URLHomologacao);
    // CT-e and MDF-e web-service addresses.
    void AlterarWebServiceCTe(const QString& UF, const QString& Ambiente, const QString& Tipo, const QString& URL,
                              const QString& Versao);
    void AlterarWebServiceMDFe(const QString& UF, const QString& Ambiente, const QString& Tipo, const QString& URL,
                               const QString& Versao);
    // CT-e and MDF-e schema file rows.
    void AlteraCTeXSD(int Id, int Ordem, const QString& NomeArquivo, const QString& Versao);
    void AlteraMDFeXSD(int Id, int Ordem, const QString& NomeArquivo, const QString& Versao);
    // Translation of a platform message into the text shown to the user.
    void AlteraTraducaoExcecoes(int Id, const QString& Codigo, const QString& Excecao, const QString& Retorno);
    // Training-video link of a screen.
    void PAtualizaVideoTreinamento(const QString& NomeForm, const QString& URL);
    // Writes a user's stored password (in the stored form) unless the
    // installation is exempt (setting "IsentaRedefinicaoSenhaAdmin").
    void PAlteraSenhaUsuario(const QString& Empresa, const QString& Usuario, const QString& Senha);
    // True when PARATLM.CONTESTOQUELOCAL is greater than 0.
    bool FControlaEstoqueLocal();

    // ---- one-off key migrations -------------------------------------------------

    void PAjustaChaveRelPrFo();
    void PAjustaChaveLiqReceberConv();
    void PAjustaChaveCsosnProd();
    void PAjustaChaveSubGrade();
    void PAjustaChaveLocalizacaoEstoqueFilial();
    void PAjustaChaveNfSaidiRessarcimentoSt();

    // ---- text functions -----------------------------------------------------------

    // Trimmed, at most the last Tamanho characters, left-padded with "0".
    static void FStrZero(const QString& Texto, int Tamanho, QString& Resultado);
    static void FCompletaZeros(const QString& Texto, int Tamanho, QString& Resultado)
    {
        FStrZero(Texto, Tamanho, Resultado);
    }
    // The last Tamanho characters, left-padded with blanks.
    static void FDireitaPreenchida(const QString& Texto, int Tamanho, QString& Resultado);
    // The first Tamanho characters, trimmed, right-padded with blanks.
    static void FEsquerdaPreenchida(const QString& Texto, int Tamanho, QString& Resultado);
    // N blanks.
    static void FEspacos(int N, QString& Resultado);
    // True when Procurado is not empty and occurs in Texto.
    static bool FContemTexto(const QString& Procurado, const QString& Texto);
    // Texto with every Procurado replaced by Novo.
    static void FSubstituiTexto(const QString& Texto, const QString& Procurado, QString& Resultado,
                                bool ManterTamanho, const QString& Novo);
    static QVariant FIIf(bool Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso)
    {
        return Condicao ? ValorVerdadeiro : ValorFalso;
    }

protected:
    // The shared statement object of the structure operations: closed, bound
    // to the connection and given a new text on every use.
    TSQLQuery* FQuery;
    TEventoProgresso FOnProgresso;
    TEventoErro FOnErro;
    TEventoAlteracao FOnAlteracao;
    bool FErroRegistrado = false;
    bool FIgnoraChaveEstrangeira = false;
    TSQLConnection* FConexao;
    TTransactionDesc FTransacao;

    using Valores = QList<QPair<QString, QVariant>>;

    // Questions asked while one lives share a read-committed transaction:
    // the toolkit's own, started when none runs. A change commits it as
    // usual; Retomar starts it again for the next questions. What it started
    // and is still open is committed when it goes (undone on a failure), so
    // nothing stays open behind an operation.
    class LeituraCompartilhada {
    public:
        explicit LeituraCompartilhada(TUtilsAtualizaBD& Utils);
        ~LeituraCompartilhada();
        LeituraCompartilhada(const LeituraCompartilhada&) = delete;
        LeituraCompartilhada& operator=(const LeituraCompartilhada&) = delete;
        void Retomar();

    private:
        TUtilsAtualizaBD& utils_;
        bool iniciada_ = false;
    };

private:
    // Commits or rolls back the running transaction, if any.
    void encerrarTransacao(bool Confirmar);
    // Opens the catalogue question Texto with the values bound, on the
    // statement kept prepared for that text.
    TSQLQuery& consultar(const QString& Texto, const Valores& Parametros);
    // True when the question's first column (a count) is above 0.
    bool existe(const QString& Texto, const Valores& Parametros);
    // The first column of the first row; empty when there is no row.
    QString primeiroValor(const QString& Texto, const Valores& Parametros);
    // The first column of every row, trimmed.
    QStringList lerColuna(const QString& Texto, const Valores& Parametros);
    // Writes one row in the upgrader's transaction: Selecao tells whether it
    // exists, then Alteracao or Insercao runs (without Selecao, Insercao is
    // an UPDATE OR INSERT that finds the row itself); each statement takes
    // the values of Parametros it names. A failure is reported under Rotulo
    // and raised.
    void gravarLinha(const QString& Rotulo, const QString& Selecao, const QString& Insercao,
                     const QString& Alteracao, const Valores& Parametros);
    // The first column of the first row of Texto as a number (a count), on
    // a statement freed at once.
    int contarLinhas(const QString& Texto);
    // The length of the text type the question answers (its type and
    // character length), 0 for any other type.
    int comprimentoTexto(const QString& Texto, const Valores& Parametros);
    // Gives a text field a narrower domain without cutting a value; false,
    // with an error row, when a value is too long or something uses the field.
    bool estreitarCampo(const QString& Tabela, const QString& Campo, const QString& Dominio, int Comprimento,
                        const QString& ValorPadrao, const QString& Rotulo);
    // Commits a shared read transaction still running, before work that
    // starts a transaction of its own on the connection.
    void encerrarLeituraCompartilhada();
    // Gives FQuery the text.
    TSQLQuery* prepararFQuery(const QString& Texto);
    // Runs Texto on FQuery in the upgrader's transaction and commits.
    void executarFQuery(const QString& Texto);
    // The same; a failure is reported under Rotulo (Prefixo + the message),
    // rolled back and raised.
    void executarFQuery(const QString& Texto, const QString& Rotulo,
                        const QString& Prefixo = QStringLiteral("Exceção: "));
    // Runs a statement on a query of its own with bound values, in the
    // upgrader's transaction, and commits.
    void executarComParametros(const QString& Texto, const QList<QPair<QString, QVariant>>& Valores);
    // The data statement builder with bound values for the ":name" markers of
    // Valores and Condicao.
    bool fbAtualizaDadosParametros(const QString& Operacao, const QString& Tabela, const QString& Valores,
                                   const QString& Condicao, const QList<QPair<QString, QVariant>>& Parametros);
    void numerarLocalizacaoEstoqueFilial();
    void numerarNfSaidiRessarcimentoSt();

    std::unique_ptr<TSQLQuery> query_;
    // The catalogue questions asked so far, by text.
    std::map<QString, std::unique_ptr<TSQLQuery>> consultas_;
    // The running transaction is a shared read one, holding only questions.
    bool leituraCompartilhada_ = false;
};
