/*
 * Upgrades a database so that NF-e numbers are kept per branch and series, and certificates per
 * branch and workstation disk. The main step creates or widens tables through the upgrader it is
 * given, then fills the new structures from the old counters and settings. Order matters: a table,
 * its generator and its trigger come before the rows that rely on them, and columns come before
 * the keys that name them. The generator, numbering and procedure helpers catch and record their
 * own failures, so the main step continues after them.
 */
#include "dbupgrade/nf_simultanea.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "dbupgrade/construtor_banco.h"
#include "dbupgrade/utils_atualiza_bd.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

#include <QFile>
#include <QRegularExpression>

namespace nf_simultanea {

// One column as the step creates it.
struct Coluna {
    // The texts are read as Latin-1 when the column is created, and a default is written as text
    // even for a number, such as "0" for NUMERO.
    const char* nome;
    const char* dominio;
    bool obrigatorio;
    const char* padrao;
};

// Hands the columns on one by one in list order. This step issues no separate table creation, so a
// table's list has to hold the columns its key will name.
void criarColunas(TUtilsAtualizaBD& u, const QString& tabela, std::initializer_list<Coluna> colunas)
{
    for (const Coluna& c : colunas)
        u.fbAtualizaEstruturaCampoPadrao(tabela, QLatin1String(c.nome), QLatin1String(c.dominio),
                                         c.obrigatorio ? QStringLiteral("NOT NULL") : QString(),
                                         QLatin1String(c.padrao), QString(), QString());
}

// A table keyed by a surrogate ID: its columns, key, generator and the
// before-insert trigger that numbers every new row from the generator.
void criarTabelaComIdentidade(TUtilsAtualizaBD& u, const QString& tabela, std::initializer_list<Coluna> colunas,
                              const QString& camposUnicos)
{
    // ID must exist before the primary key can name it, so the columns go first.
    criarColunas(u, tabela, colunas);
    u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_") + tabela, QStringLiteral("ID"), tabela,
                                    QString(), QString());
    // An empty list means the table gets no uniqueness beyond its ID.
    if (!camposUnicos.isEmpty())
        u.fbAtualizaEstruturaConstraint(QStringLiteral("UNQ"), QStringLiteral("UNQ_") + tabela, camposUnicos, tabela,
                                        QString(), QString());
    // Names derive from the table: SERIESNFMAQUINA gives PK_SERIESNFMAQUINA, UNQ_SERIESNFMAQUINA,
    // G_SERIESNFMAQUINA and the trigger SERIESNFMAQUINA_BI0.
    const QString generator = QStringLiteral("G_") + tabela;
    u.fbAtualizaGenerator(generator, 0);
    // The generator has to exist first because the trigger body names it. The body assigns NEW.ID
    // unconditionally, so an ID supplied by an insert is replaced; from a generator at 0 the first
    // row gets 1.
    u.fbAtualizaTrigger(tabela, tabela + QStringLiteral("_BI0"), ttBeforeInsert,
                        QStringLiteral("BEGIN\r  NEW.ID = GEN_ID(") + generator + QStringLiteral(", 1);\rEND"));
}

// A whole number written as digits only (blanks around it allowed); a sign
// or anything else is not one.
bool ehNumeroInteiro(const QString& texto)
{
    // Trimming comes before the match, so " 12 " passes while "", "-1" and "1A" do not.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto.trimmed()).hasMatch();
}

// A counter kept as text or as a number: empty or NULL counts as 0; any other
// text that is not a whole number is refused, as the engine would refuse it.
qint64 contador(const QVariant& valor, const QString& coluna)
{
    // A branch without a row in the counter table arrives here as a null too, and so starts from
    // 0.
    if (valor.isNull())
        return 0;
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    // Leading zeros are dropped, "000350" giving 350, and a sign is accepted here, unlike in
    // ehNumeroInteiro. A number too large for 64 bits also clears ok and is refused.
    const qint64 n = texto.toLongLong(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Valor \"%1\" de %2 não é um número inteiro.").arg(texto, coluna));
    return n;
}

// The first column of the first row of a query on the upgrader's connection
// about one branch (parameter :CODEMPRESA); null when there is no row.
QVariant daFilial(TUtilsAtualizaBD& u, const char* texto, const QString& filial, bool* achou = nullptr)
{
    TSQLQuery q(u.Conexao());
    q.SQL() << QString::fromLatin1(texto);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial);
    q.Open();
    // The flag separates a missing row from a row whose first column is NULL; the returned value
    // is null in both cases.
    if (achou)
        *achou = !q.Eof();
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}

// Collects the whole column before returning, so callers loop over a plain list while they run
// other statements. Trimming removes the blank padding of CHAR codes, which matters where a code
// is joined into a name.
QStringList primeiraColuna(TUtilsAtualizaBD& u, const QString& texto)
{
    TSQLQuery q(u.Conexao());
    q.SQL() << texto;
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString().trimmed();
    return r;
}

// Reinstalls PRETORNANUMNF with the text the program carries (the one every
// new database gets). A failure leaves the previous version in place and is
// reported; the step goes on.
void pAtualizaPRETORNANUMNF(TUtilsAtualizaBD& u)
{
    const QString rotulo = QStringLiteral("Erro ao atualizar a procedure PRETORNANUMNF");
    try {
        // The path is a Qt resource compiled into the program, so opening it does not depend on
        // the installation folder.
        QFile arquivo(QStringLiteral(":/schema/objetos/40_pretornanumnf.sql"));
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Texto da procedure PRETORNANUMNF não encontrado no programa."));
        for (const QString& comando : ComandosDoArquivoSql(QString::fromUtf8(arquivo.readAll())))
            u.fbExecutaSQL(comando, rotulo, false);
    } catch (const std::exception& e) {
        // Catching here keeps the exception from the main step's own handler, which would skip the
        // tables still to be created after this call.
        u.FRegistraErro(QStringLiteral("pAtualizaPRETORNANUMNF"), rotulo + QStringLiteral(": ") + MensagemDe(e));
    }
}

}  // namespace nf_simultanea

QString NomePassoNFSimultanea2110()
{
    return QStringLiteral("ATUALIZANDO BANCO NF SIMULTANEA 21.10");
}

QString SerieNFeDaSerieIntegra(const QString& SerieIntegra)
{
    // Null, empty or non-numeric text falls back to "01": "A1" and "" both give "01". Only digits
    // reach the formatting to width 2.
    if (!nf_simultanea::ehNumeroInteiro(SerieIntegra))
        return QStringLiteral("01");
    QString serie;
    TUtilsAtualizaBD::FStrZero(SerieIntegra, 2, serie);
    return serie;
}

// Gives each branch in FILIAIS its own generator, started from the branch's NUMNFA: branch 01 with
// NUMNFA "000120" gets GEN_NUMERONFSE01 starting at 120. A counter that is not a whole number ends
// the loop, so the branches after it in code order are not handled in that run.
void CriaGeneratorsNFSE(TUtilsAtualizaBD& u)
{
    try {
        u.PIniciaTransacao(1);
        const QStringList filiais =
            nf_simultanea::primeiraColuna(u, QStringLiteral("SELECT CODEMPRESA FROM FILIAIS ORDER BY 1"));
        for (const QString& filial : filiais) {
            // The branch code becomes part of an object name: only a plain
            // identifier gets that far.
            const QString generator = atualiza_bd::Ident(QStringLiteral("GEN_NUMERONFSE") + filial);
            u.PIniciaTransacao(1);
            // An existing generator is left alone, since setting it back to the old counter could
            // hand out numbers already used.
            if (u.FVerificaExistencia(generator, QString(), verificacao::Generator))
                continue;
            const qint64 inicio = nf_simultanea::contador(
                nf_simultanea::daFilial(u, "SELECT NUMNFA FROM NUMERNF WHERE CODEMPRESA = :CODEMPRESA", filial),
                QStringLiteral("NUMERNF.NUMNFA"));
            u.fbAtualizaGenerator(generator, inicio);
        }
        u.PConfirmaTransacao(1);
    } catch (const std::exception& e) {
        u.FRegistraErro(QStringLiteral("Script 21.08 CriaGeneratorsNFSE"), atualiza_bd::kExcecao + MensagemDe(e));
    }
}

// Writes the first numbering row of each branch whose PARANFE row has TIPOAMBIENTE 1 or 2. A
// branch with SERIESINTEGRA "U" and NUMNF "000350" gets series "01" and number 350.
// NUMERACAOSERIENFE and its trigger must already exist, because the insert leaves ID to the
// trigger.
void MigraNumeracaoNFe(TUtilsAtualizaBD& u)
{
    try {
        u.PIniciaTransacao(1);
        const QStringList filiais = nf_simultanea::primeiraColuna(
            u, QStringLiteral("SELECT CODEMPRESA FROM PARANFE WHERE TIPOAMBIENTE IN ('1', '2') ORDER BY 1"));
        TSQLQuery insere(u.Conexao());
        // One statement serves all branches; the three parameters are set again on each pass, so
        // no value carries over from the previous branch.
        insere.SQL()
            << "INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES (:CODEMPRESA, :SERIE, :NUMERO)";
        for (const QString& filial : filiais) {
            // A branch that already numbers by series keeps its rows.
            bool temNumeracao = false;
            // Only the flag is used; the ID read is discarded.
            nf_simultanea::daFilial(u, "SELECT FIRST 1 ID FROM NUMERACAOSERIENFE WHERE CODEMPRESA = :CODEMPRESA",
                                    filial, &temNumeracao);
            if (temNumeracao)
                continue;
            const QVariant serieIntegra =
                nf_simultanea::daFilial(u, "SELECT SERIESINTEGRA FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA", filial);
            // NUMNF is read from the same NUMERNF table as the NFS-e start, but from its own
            // column, so the two sequences stay independent.
            const qint64 numero = nf_simultanea::contador(
                nf_simultanea::daFilial(u, "SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = :CODEMPRESA", filial),
                QStringLiteral("NUMERNF.NUMNF"));
            insere.ParamByName("CODEMPRESA").SetAsString(filial);
            insere.ParamByName("SERIE").SetAsString(SerieNFeDaSerieIntegra(serieIntegra.toString()));
            insere.ParamByName("NUMERO").SetAsLargeInt(numero);
            insere.ExecSQL();
        }
        u.PConfirmaTransacao(1);
    } catch (const std::exception& e) {
        u.FRegistraErro(QStringLiteral("Script 21.08 MigraNumeracaoNFe"), atualiza_bd::kExcecao + MensagemDe(e));
    }
}

// Runs the whole step in dependency order. An exception from a call made directly in the block
// skips the rest of the block, whereas one inside the three self-catching helpers does not.
void pAtualizaScriptNFSimultanea2110(TUtilsAtualizaBD& u, const QString& NomePasso, bool Grava)
{
    u.PInformaProgresso(NomePasso, 0);
    try {
        // Only the full combination is unique: one series may be given to several machines, and
        // one machine may hold several series.
        nf_simultanea::criarTabelaComIdentidade(u, QStringLiteral("SERIESNFMAQUINA"),
                                                {{"ID", "INTEIRO", true, ""},
                                                 {"CODEMPRESA", "CHAR2", true, ""},
                                                 {"SERIE", "CHAR2", true, ""},
                                                 {"NOMEMAQUINA", "VARCHAR50", true, ""},
                                                 {"SERIALHD", "VARCHAR50", true, ""}},
                                                QStringLiteral("CODEMPRESA,SERIE,NOMEMAQUINA,SERIALHD"));
        // One counter per branch and series; the unique pair prevents a second row from competing
        // for the same sequence.
        nf_simultanea::criarTabelaComIdentidade(u, QStringLiteral("NUMERACAOSERIENFE"),
                                                {{"ID", "INTEIRO", true, ""},
                                                 {"CODEMPRESA", "CHAR2", true, ""},
                                                 {"SERIE", "CHAR2", true, ""},
                                                 {"NUMERO", "INTEIRO", true, "0"}},
                                                QStringLiteral("CODEMPRESA,SERIE"));

        CriaGeneratorsNFSE(u);

        // The A3 flag per certificate is taken from the branch's NF-e and
        // NFS-e settings only when the column is new: later runs must not
        // overwrite what was set per workstation since.
        const bool tinhaCertificadoA3 =
            u.FVerificaExistencia(QStringLiteral("CERTIFICADOA3"), QStringLiteral("NFECERT"), verificacao::Campo);
        // SERIALHD is about to join the primary key, which admits no NULL. The default "0" is
        // meant for certificate rows that predate the column.
        nf_simultanea::criarColunas(u, QStringLiteral("NFECERT"),
                                    {{"SERIALHD", "VARCHAR50", true, "0"}, {"CERTIFICADOA3", "VARCHAR1", true, "N"}});
        // With the disk serial in the key, a branch can hold one certificate row per workstation
        // instead of a single one.
        u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_NFECERT"),
                                        QStringLiteral("CODEMPRESA,SERIALHD"), QStringLiteral("NFECERT"), QString(),
                                        QString());
        // The flag was read before the column was added; read afterwards it would be true on every
        // run and this update would never happen. Either setting is enough: a branch with 'N' in
        // PARANFE and 'S' in PARANFSE gets 'S', and branches with neither keep the default 'N'.
        if (!tinhaCertificadoA3)
            u.fbExecutaSQL(QStringLiteral("UPDATE NFECERT SET CERTIFICADOA3 = 'S' WHERE CODEMPRESA IN "
                                          "(SELECT P.CODEMPRESA FROM PARANFE P WHERE P.CERTIFICADOA3 = 'S') "
                                          "OR CODEMPRESA IN "
                                          "(SELECT S.CODEMPRESA FROM PARANFSE S WHERE S.CERTIFICADOA3 = 'S')"),
                           QStringLiteral("Falha ao atualizar tipo de Certificado Digital NFECERT"), true);

        // Nullable and without a default, so code reading FLAGMULTISERIES has to accept NULL.
        nf_simultanea::criarColunas(u, QStringLiteral("NFSAIDC"), {{"FLAGMULTISERIES", "INTEIRO", false, ""}});

        // Placed after NUMERACAOSERIENFE has its columns, unique pair and numbering trigger, all
        // of which the inserted rows depend on.
        MigraNumeracaoNFe(u);

        // Only the three key columns are mandatory. Of the amounts, VLRBANCO alone has a default
        // of 0; the others can be NULL, which turns a plain SQL sum of columns into NULL.
        nf_simultanea::criarColunas(
            u, QStringLiteral("ENCEFATVARIOSPEDIDOS"),
            {{"CODEMPRESA", "VARCHAR2", true, ""},      {"NUMERONFE", "VARCHAR8", true, ""},
             {"SERIENFE", "VARCHAR3", true, ""},        {"DT_MOVIMENTO", "DATA", false, ""},
             {"CODVENDEDOR", "VARCHAR4", false, ""},    {"VLRDESCONTO", "NUMERICO", false, ""},
             {"VLRACRESCIMO", "NUMERICO", false, ""},   {"VLRCHEQUE", "NUMERICO", false, ""},
             {"VLRCHPREDATADO", "NUMERICO", false, ""}, {"VLRCONVENIO", "NUMERICO", false, ""},
             {"VLRDINHEIRO", "NUMERICO", false, ""},    {"VLRTROCO", "NUMERICO", false, ""},
             {"VLRRECEBER", "NUMERICO", false, ""},     {"VLRCARTAO", "NUMERICO", false, ""},
             {"OBSERVACAO", "VARCHAR128", false, ""},   {"CODCLIENTE", "VARCHAR8", false, ""},
             {"CODPRAZO", "VARCHAR3", false, ""},       {"CONVENIO", "VARCHAR4", false, ""},
             {"NUMCARTAO", "VARCHAR8", false, ""},      {"CARDADMIN", "VARCHAR30", false, ""},
             {"NUMTRANSTEF", "VARCHAR12", false, ""},   {"HORATRANSTEF", "VARCHAR8", false, ""},
             {"DATATRANSTEF", "DATA", false, ""},       {"FINALIZACAO", "VARCHAR30", false, ""},
             {"MATRICULA", "VARCHAR20", false, ""},     {"CONVENIADO", "VARCHAR50", false, ""},
             {"VLRFINANC", "NUMERICO", false, ""},      {"VLRFINLIQ", "NUMERICO", false, ""},
             {"CONTROLE", "VARCHAR15", false, ""},      {"TURNO", "VARCHAR2", false, ""},
             {"VLRCHTROCO", "NUMERICO", false, ""},     {"VLRCTF", "NUMERICO", false, ""},
             {"VLRBANCO", "NUMERICO", false, "0"},      {"CONTACX", "VARCHAR7", false, ""},
             {"VLRTICKET", "NUMERICO", false, ""},      {"CODIGOOPERADOR", "VARCHAR5", false, ""}});
        // One row per invoice, identified by branch, number and series, so equal numbers under two
        // series do not collide.
        u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_ENCEFATVARIOSPEDIDOS"),
                                        QStringLiteral("CODEMPRESA,NUMERONFE,SERIENFE"),
                                        QStringLiteral("ENCEFATVARIOSPEDIDOS"), QString(), QString());

        // A financing belongs to one sale of one kind: the key takes the
        // sale's type, and the sale code its current width.
        u.fbExcluiConstraint(QStringLiteral("PK_FINANCIAMENTO"), QStringLiteral("FINANCIAMENTO"));
        // CODVENDA is a key column, so its definition is changed while the key is dropped, and the
        // key is rebuilt only afterwards.
        nf_simultanea::criarColunas(u, QStringLiteral("FINANCIAMENTO"), {{"CODVENDA", "VARCHAR12", true, ""}});
        // TIPOVENDA is not created here and must already be in the table. With it in the key, the
        // same sale code can appear once for each type within a branch.
        u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_FINANCIAMENTO"),
                                        QStringLiteral("CODEMPRESA,CODVENDA,TIPOVENDA"),
                                        QStringLiteral("FINANCIAMENTO"), QString(), QString());

        // The origin series columns allow three characters, as SERIENFE does, while the numbering
        // tables hold the series as CHAR2.
        nf_simultanea::criarColunas(u, QStringLiteral("PEDIDOC"), {{"SERIENFORIGEM", "VARCHAR3", false, ""}});
        nf_simultanea::criarColunas(u, QStringLiteral("COMPLNFE"), {{"SERIENFORIGEM", "VARCHAR3", false, ""}});
        nf_simultanea::criarColunas(u, QStringLiteral("NFSAIDC"), {{"SERIENFREMESSAPRODUTO", "VARCHAR3", false, ""}});

        nf_simultanea::pAtualizaPRETORNANUMNF(u);

        // The empty last argument leaves out the unique constraint, so the same order can be
        // listed more than once, for instance by two users; ID alone tells such rows apart.
        nf_simultanea::criarTabelaComIdentidade(u, QStringLiteral("PEDIDOSSELNFVARPED"),
                                                {{"ID", "INTEIRO", true, ""},
                                                 {"CODEMPRESA", "CHAR2", true, ""},
                                                 {"TIPOPEDIDO", "CHAR2", true, ""},
                                                 {"CODPEDIDO", "VARCHAR8", true, ""},
                                                 {"DATASELECAO", "DATA", true, ""},
                                                 {"USUARIO", "VARCHAR10", true, ""}},
                                                QString());

        // Including SERIE lets one branch keep number 100 under two series. The table's columns
        // are not touched here, so all three have to exist already.
        u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_COMPLNF"),
                                        QStringLiteral("CODEMPRESA,NUMNF,SERIE"), QStringLiteral("COMPLNF"), QString(),
                                        QString());

        // MATRICULA is part of the key, so it is NOT NULL from the start: a
        // nullable column here would be switched back and forth by every run.
        nf_simultanea::criarColunas(u, QStringLiteral("CONVENCEFATVARPED"),
                                    {{"CODEMPRESA", "VARCHAR2", true, ""},
                                     {"NUMERONFE", "VARCHAR8", true, ""},
                                     {"SERIENFE", "VARCHAR3", true, ""},
                                     {"CONVENIO", "CHAR4", true, ""},
                                     {"MATRICULA", "VARCHAR20", true, ""},
                                     {"CONVENIADO", "VARCHAR50", false, ""},
                                     {"VALOR", "NUMERICO", false, ""},
                                     {"CODAUTORIZACAO", "VARCHAR10", false, ""}});
        // The first three columns match the key of ENCEFATVARIOSPEDIDOS, which is how rows of the
        // two tables are joined. CONVENIO and MATRICULA then allow several rows per invoice, one
        // for each pair.
        u.fbAtualizaEstruturaConstraint(QStringLiteral("PK"), QStringLiteral("PK_CONVENCEFATVARPED"),
                                        QStringLiteral("CODEMPRESA,NUMERONFE,SERIENFE,CONVENIO,MATRICULA"),
                                        QStringLiteral("CONVENCEFATVARPED"), QString(), QString());
    } catch (const std::exception& e) {
        u.FRegistraErro(QStringLiteral("Script 21.08 NF SIMULTANEA"), atualiza_bd::kExcecao + MensagemDe(e));
    }
    // Stands outside the try block, so it is also reached after a recorded failure.
    u.PGravaScript(NomePasso, Grava);
}
