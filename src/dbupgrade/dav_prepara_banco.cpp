/*
 * Brings an existing database up to what the DAV needs, through catalogue queries on FConexao and
 * DDL sent through the toolkit in utils_. Executar is the main path: it loads the table names into
 * FTabelas, creates the tables not found there, then adds columns, indexes, widened primary keys,
 * generators and triggers to tables that must already exist. Steps that rewrite rows or keys first
 * switch the table's triggers off and record them in FTriggers, and Executar switches them back
 * on, after success and after failure alike. VerificarCamposParamDav is a separate entry that adds
 * columns PARAMDAV and KITITEM lack. Errors nest, step over cause, into one message.
 */
#include "dbupgrade/dav_prepara_banco.h"

#include "core/esquema/gen_pdv.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "dbupgrade/utils_atualiza_bd.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

#include <exception>

using atualiza_bd::Ident;
using atualiza_bd::ListaCampos;
using atualiza_bd::Literal;

namespace dav {

// A new kind of column needs an entry in both switches of Coluna, tipoSql and codigoTipo, and a
// decision in padraoSql on whether its default is quoted. AlterarCampo also has to know whether
// the kind carries a length.
enum class Tipo { Varchar, Integer, Double, Date, Char };

// One column as the preparation adds it to an existing table.
struct Coluna {
    QString nome;
    Tipo tipo;
    // Used for Varchar and Char alone; the helpers for the other types leave it at 0, and tipoSql
    // and AlterarCampo do not look at it for them.
    int tamanho = 0;
    // True lets the column hold NULL. When false, definicao adds NOT NULL, and AlterarCampo puts
    // the constraint on a column that lacks it. A column meant for a primary key must have this
    // false, since the server accepts no nullable column in one.
    bool nulos = true;
    QString padrao;  // null: no default

    QString tipoSql() const
    {
        switch (tipo) {
        case Tipo::Varchar: return QStringLiteral("VARCHAR(%1)").arg(tamanho);
        case Tipo::Integer: return QStringLiteral("INTEGER");
        case Tipo::Double: return QStringLiteral("DOUBLE PRECISION");
        case Tipo::Date: return QStringLiteral("DATE");
        case Tipo::Char: return QStringLiteral("CHAR(%1)").arg(tamanho);
        }
        // Reached only by a value outside the enumerators; each of the five returns from the
        // switch.
        return QString();
    }

    // Null and empty differ here: a null QString means no default, while an empty but non-null one
    // is a real default, the empty text. Testing with isEmpty would silently drop such a default,
    // along with the UPDATE that fills the existing rows.
    bool temPadrao() const { return !padrao.isNull(); }

    // Text and date defaults are quoted; numbers go bare.
    QString padraoSql() const
    {
        if (tipo == Tipo::Integer || tipo == Tipo::Double)
            return padrao;
        return Literal(padrao);
    }

    // "NAME TYPE [DEFAULT x] [NOT NULL]", as a table definition or an ADD takes it.
    QString definicao() const
    {
        // The server's grammar wants DEFAULT before NOT NULL, so the order of these parts is
        // fixed. For example, inteiro("Id_Item", false, "0") gives "Id_Item INTEGER DEFAULT 0 NOT
        // NULL", and charn("TPODAV", 3) gives just "TPODAV CHAR(3)".
        QString d = Ident(nome) + QLatin1Char(' ') + tipoSql();
        if (temPadrao())
            d += QStringLiteral(" DEFAULT ") + padraoSql();
        if (!nulos)
            d += QStringLiteral(" NOT NULL");
        return d;
    }

    // The catalogue's RDB$FIELD_TYPE of the column's type (a dialect 1 DATE
    // is a timestamp).
    int codigoTipo() const
    {
        // AlterarCampo compares these codes with the catalogue to decide whether a column must be
        // retyped, so each one has to match what tipoSql makes the server store. A wrong code
        // would retype the column on every run.
        switch (tipo) {
        case Tipo::Varchar: return 37;
        case Tipo::Integer: return 8;
        case Tipo::Double: return 27;
        case Tipo::Date: return 35;
        case Tipo::Char: return 14;
        }
        return 0;
    }
};

// A primary key: its constraint name and its columns in key order, upper case.
struct Chave {
    // Empty when the table has no primary key. TrocarChavePrimaria then has no former constraint
    // to look for beyond the standard PK_ name.
    QString nome;
    QStringList campos;

    // Appends the column unless the key has it already; true when appended.
    bool adicionarCampo(const QString& campo)
    {
        // The comparison is exact, so the new name is brought to the catalogue's upper case first.
        // With a key of CODEMPRESA and NUMDAV, adding "Id_Item" gives three columns, ID_ITEM last;
        // adding "id_item" again changes nothing and returns false.
        const QString c = campo.trimmed().toUpper();
        if (campos.contains(c))
            return false;
        campos << c;
        return true;
    }
};

}  // namespace dav

namespace {

using dav::Coluna;
using dav::Tipo;

// A lone carriage return, with no line feed, separates the levels of a nested message. Code that
// splits or displays these texts has to break on it.
const QString kQuebra = QStringLiteral("\r");

// The operation's own message, a line break and the caught one: the texts
// nest from the step down to the engine's.
[[noreturn]] void relancar(const QString& mensagem, const std::exception& causa)
{
    // The new exception keeps the cause's text but not its type or its SQL codes. A step whose
    // caller needs those, as VerificarCamposParamDav does for database errors, must let the
    // original exception through instead of passing it here.
    throw Exception(mensagem + kQuebra + MensagemDe(causa));
}

// Whether the catalogue row "<Onde> = Nome" exists; a failure raises Erro,
// the name and the reason.
bool existeNoCatalogo(TSQLConnection* conexao, const QString& onde, const QString& nome, const QString& erro)
{
    // The place to look, "onde", is joined into the statement as it stands, so callers pass fixed
    // text of the form "TABLE WHERE COLUMN"; only the name searched for travels as a parameter. It
    // is trimmed and put in upper case because the catalogue stores unquoted identifiers that way.
    // COUNT(*) returns one row even when nothing matches, so the field is read without testing for
    // the end.
    try {
        TSQLQuery q(conexao);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM ") + onde + QStringLiteral(" = :NOME");
        q.ParamByName("NOME").SetAsString(nome.trimmed().toUpper());
        q.Open();
        return q.Fields(0).AsInteger() > 0;
    } catch (const std::exception& e) {
        relancar(erro + nome + QLatin1Char('.'), e);
    }
}

// The heading shared by the steps of Executar that change an existing table. The cause follows it
// on the next level of the message, so it names the table alone.
QString naoAtualizou(const QString& tabela)
{
    return QStringLiteral("Não foi possível atualizar a tabela %1.").arg(tabela);
}

// Helper for the column lists below. Leaving out the last argument yields a null QString, which
// temPadrao reads as "no default"; passing " " yields a default of one blank. The other helpers
// with a default argument follow the same rule.
Coluna varchar(const char* nome, int tamanho, bool nulos = true, const char* padrao = nullptr)
{
    return {QString::fromLatin1(nome), Tipo::Varchar, tamanho, nulos,
            padrao ? QString::fromLatin1(padrao) : QString()};
}
Coluna charn(const char* nome, int tamanho, bool nulos = true, const char* padrao = nullptr)
{
    return {QString::fromLatin1(nome), Tipo::Char, tamanho, nulos, padrao ? QString::fromLatin1(padrao) : QString()};
}
Coluna inteiro(const char* nome, bool nulos = true, const char* padrao = nullptr)
{
    return {QString::fromLatin1(nome), Tipo::Integer, 0, nulos, padrao ? QString::fromLatin1(padrao) : QString()};
}
Coluna duplo(const char* nome, bool nulos = true, const char* padrao = nullptr)
{
    return {QString::fromLatin1(nome), Tipo::Double, 0, nulos, padrao ? QString::fromLatin1(padrao) : QString()};
}
// Date columns made here are nullable and have no default, so the existing rows keep NULL after
// the column is added.
Coluna data(const char* nome)
{
    return {QString::fromLatin1(nome), Tipo::Date, 0, true, QString()};
}

// The DAV parameters of one branch, in table order.
const QList<Coluna>& colunasParamDav()
{
    // This list serves two paths: tabelasDav joins it into the CREATE TABLE of a new PARAMDAV, and
    // VerificarCamposParamDav walks it to add what an existing one lacks. A parameter added here
    // therefore reaches both kinds of database. CODEMPRESA is the sole NOT NULL column because it
    // is the primary key. The list is built once, on first use, and callers that need to change a
    // column work on a copy.
    static const QList<Coluna> colunas = {
        charn("CODEMPRESA", 2, false),
        inteiro("EFETUARRESERVA", true, "0"),
        charn("TPODAV", 3),
        charn("TPOPREVENDA", 3),
        charn("USAVENDEDOR2", 1, true, "N"),
        charn("PEDIRSEGNUMDAVPREVENDA", 1, true, "N"),
        varchar("MASCARAQUANT", 20, true, "####0"),
        varchar("MASCARAVALOR", 20, true, "####0.00"),
        charn("TRUNCARVALORESITENS", 1, true, "N"),
        charn("VALIDAMULTIPLO", 1, true, "N"),
        inteiro("EXIBECOMISSAOVENDEDOR", true, "0"),
        inteiro("LIMITEDECREDITO", true, "0"),
        inteiro("CLIENTEEMDEBITO", true, "0"),
        charn("VERIFICAATRASOTODASFILIAIS", 1, true, "N"),
        inteiro("VALIDADEDAVPREVENDA", true, "0"),
        inteiro("ACAODOCTOEXPIRADO", true, "0"),
        inteiro("DIASPARALIBERARRESERVA", true, "0"),
        varchar("ORDEMPESQUISAPRODUTO", 10),
        inteiro("PRECOPADRAOAVISTA", true, "0"),
        charn("PERMITEALTERARTPODOCLIENTE", 1, true, "N"),
        inteiro("ALTERAPRECOSDEPRODUTOS", true, "0"),
        charn("BLOQUEARDESCONTOPORITEM", 1, true, "N"),
        duplo("PERCMAXDESCONTONODOCTO"),
        charn("DESCONSIDERARFRETETOTALDOCTO", 1, true, "N"),
        inteiro("VENDAABAIXOPRECOCUSTO", true, "0"),
        inteiro("VENDAABAIXOPRECOPROMOCIONAL", true, "0"),
        inteiro("VENDAABAIXOPRECOAVISTA", true, "0"),
        inteiro("FORMASPAGAMENTOATIVADAS"),
        inteiro("TPODOCTOCONTASRECEBER"),
        inteiro("RELATORIOPADRAO"),
        varchar("IMAGEMIMPRESSANODAV", 150),
        charn("IMPORTAITENSVARIASFILIAIS", 1, true, "N"),
        charn("VENDEDORPOREMPRESA", 1, true, "N"),
        data("DATAULTIMALIBRESERVAAUTOM"),
        charn("LIBERANDORESERVAS", 1, true, "N"),
        charn("BLOQUEARACRESCIMOPORITEM", 1, true, "N"),
        charn("EXIBIRAGREGADOS", 1, true, "N"),
        charn("SOLICITALIBERACAOREMOTA", 1, true, "N"),
        charn("PERMITIRVENDACLIBLOQUEADO", 1, true, "N"),
        inteiro("VENDAACIMADESCONTOPERMITIDO"),
        charn("UTILIZACONFERENCIACEGA", 1, true, "N"),
        charn("UTILIZACONTROLEDEENTREGASDAV", 1, true, "N"),
    };
    return colunas;
}

QString colunasFormaPagamento()
{
    // Used by both formapagtodav and FormaPgtoAVistaNoDav, so an edit changes the two together. It
    // affects new tables only: CriarTabela leaves a table that exists as it is, and a column added
    // here would need its own ALTER step for databases already prepared.
    return QStringLiteral("codempresa CHAR(2) NOT NULL, dinheiro CHAR(1) DEFAULT 'N', cheque CHAR(1) DEFAULT 'N', "
                          "receber CHAR(1) DEFAULT 'N', convenio CHAR(1) DEFAULT 'N', ticket CHAR(1) DEFAULT 'N', "
                          "cartao CHAR(1) DEFAULT 'N', depositos CHAR(1) DEFAULT 'N', financeira CHAR(1) DEFAULT 'N', "
                          "creditos CHAR(1) DEFAULT 'N'");
}

// A table the preparation creates when it is missing: its name as the
// statements write it, the columns of its primary key (none: no key) and
// its column list.
struct TabelaDav {
    // Spelled in mixed case for the statement and the progress texts; CriarTabela derives the
    // upper-case form it needs for the lookup in FTabelas and for the PK_ constraint name.
    QString nome;
    // Comma-separated, with or without blanks after the commas. Every column named here must be
    // declared NOT NULL in "colunas", or the table would be created and the key then refused.
    QString chave;
    QString colunas;
};

// Types such as VARCHAR8, NUMERICO, BLOB50, INTEIRO and DATA, written without parentheses, are
// domains and not built-in types, so the database must already have them when Executar runs.
// VARCHAR(8) and VARCHAR8 are thus different things here. An entry describes the table only at its
// creation; later changes to a column list do not reach tables that already exist.
QList<TabelaDav> tabelasDav()
{
    QStringList paramDav;
    // Each column is rendered by the same definicao that ALTER TABLE ADD uses, so a PARAMDAV
    // column has the same type and length whether it is created with the table or added to it
    // later.
    for (const Coluna& c : colunasParamDav())
        paramDav << c.definicao();
    return {
        {QStringLiteral("PARAMDAV"), QStringLiteral("codEmpresa"), paramDav.join(QStringLiteral(", "))},
        {QStringLiteral("formapagtodav"), QStringLiteral("codEmpresa"), colunasFormaPagamento()},
        {QStringLiteral("AutorizacaoRemotaC"), QStringLiteral("Codliberacao,Codempresa"),
         QStringLiteral("Codliberacao VARCHAR8 NOT NULL, Codempresa VARCHAR2 NOT NULL, Datadocto DATE NOT NULL, "
                        "Coddocto VARCHAR20, Tipo VARCHAR2, Codvendedor VARCHAR4, Status INTEGER, Usuario VARCHAR10, "
                        "Codcliente VARCHAR8, Obsvendedor BLOB50, Obsliberacao BLOB50")},
        {QStringLiteral("Autorizacaoremotai"), QStringLiteral("Codliberacao,IdOcorrencia"),
         QStringLiteral("Codliberacao VARCHAR8 NOT NULL, IdOcorrencia INTEGER NOT NULL, Ocorrencia INTEGER, "
                        "Codprod VARCHAR6, Codgrade VARCHAR4, Preco NUMERICO, Desconto NUMERICO, Quantidade NUMERICO, "
                        "Liberado VARCHAR1 DEFAULT 'N', Usuario VARCHAR10, Iditem INTEGER")},
        {QStringLiteral("Usuarioautorizalibremota"), QStringLiteral("Codempresa, Usuario"),
         QStringLiteral("Codempresa VARCHAR2 NOT NULL, Usuario VARCHAR10 NOT NULL")},
        {QStringLiteral("FormaPgtoAVistaNoDav"), QStringLiteral("codEmpresa"), colunasFormaPagamento()},
        {QStringLiteral("modelorelatoriodav"), QStringLiteral("codEmpresa, nomemodelorelatorio"),
         QStringLiteral("codempresa CHAR(2) NOT NULL, nomemodelorelatorio VARCHAR(30) NOT NULL")},
        {QStringLiteral("tipodoctocontasreceberdav"), QStringLiteral("codEmpresa"),
         QStringLiteral("codempresa CHAR(2) NOT NULL, tipoDocpgreceber CHAR(2), tipoDocpgconvenio CHAR(2), "
                        "tipoDocpgcartao CHAR(2), tipoDocpgfinanceira CHAR(2)")},
        {QStringLiteral("OrdemPesquisaProduto"), QStringLiteral("Codempresa,codPesq"),
         QStringLiteral("codempresa CHAR(2) NOT NULL, codPesq INTEGER NOT NULL, ordemPesq INTEGER, "
                        "Campopesquisa VARCHAR(25), NomeOrdemPesquisa VARCHAR(30)")},
        {QStringLiteral("UsuarioAlteraPrecoDAV"), QStringLiteral("codempresa, usuario"),
         QStringLiteral("codempresa CHAR(2) NOT NULL, Usuario VARCHAR(10) NOT NULL")},
        {QStringLiteral("ParamBalancaDAV"), QStringLiteral("codEmpresa"),
         QStringLiteral("CodEmpresa VARCHAR(2) NOT NULL, IdenBalancaCodBarra VARCHAR(6), DigsRefCodBarra INTEGER, "
                        "TipoCodBarra VARCHAR(1), DigsValorCodBarra INTEGER, DecimaisCodBarra INTEGER, "
                        "DigsPrBalanca INTEGER, TamCodEnvio INTEGER, TipoBalanca VARCHAR(1), PortaBalanca VARCHAR(1), "
                        "ModeloBalancaDAV INTEGER")},
        {QStringLiteral("Pedidocfretes"), QStringLiteral("Codempresa, Tipopedido, Codpedido, Codlocal"),
         QStringLiteral("Codempresa VARCHAR(2) NOT NULL, Tipopedido VARCHAR(2) NOT NULL, Codpedido VARCHAR(8) NOT NULL, "
                        "Codlocal VARCHAR(3) NOT NULL, Quantidade INTEGER, Valor DOUBLE PRECISION")},
        {QStringLiteral("Ecf_Registrod3"), QStringLiteral("Codempresa, Numdav, Numitem"),
         QStringLiteral("Codempresa CHAR(2) NOT NULL, Numdav VARCHAR(14) NOT NULL, Dt_Inclusao DATA, "
                        "Numitem INTEIRO NOT NULL, Codprod VARCHAR(6), Descricao VARCHAR(50), "
                        "Quantidade DOUBLE PRECISION, Unidade VARCHAR(3), Vlrunit DOUBLE PRECISION, "
                        "Vlrdesc DOUBLE PRECISION, Vlracres DOUBLE PRECISION, Totalliquido DOUBLE PRECISION, "
                        "Sittribut VARCHAR(1), Aliquota DOUBLE PRECISION, Cancelado VARCHAR(1), "
                        "Casasdecimaisqtde INTEIRO, Casasdecimaisvalor INTEIRO")},
        {QStringLiteral("Ecf_Registrod4"),
         QStringLiteral("Codempresa, Numdav, Numitem, Dt_Alteracao, Hora_Alteracao, Codprod, Tipoalteracao"),
         QStringLiteral("Codempresa CHAR(2) NOT NULL, Numdav VARCHAR(14) NOT NULL, Numitem INTEIRO NOT NULL, "
                        "Dt_Alteracao DATA NOT NULL, Hora_Alteracao VARCHAR(5) NOT NULL, Codprod VARCHAR(6) NOT NULL, "
                        "Descricao VARCHAR50, Quantidade DOUBLE PRECISION, Unidade VARCHAR(3), "
                        "Vlrunit DOUBLE PRECISION, Vlrdesc DOUBLE PRECISION, Vlracres DOUBLE PRECISION, "
                        "Totalliquido DOUBLE PRECISION, Sittribut VARCHAR(1), Aliquota DOUBLE PRECISION, "
                        "Cancelado VARCHAR(1), Casasdecimaisqtde INTEIRO, Casasdecimaisvalor INTEIRO, "
                        "Tipoalteracao VARCHAR(1) NOT NULL")},
        {QStringLiteral("Davpv_Cheque"), QStringLiteral("Codbanco, Codagencia, Conta, Numcheque"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codempresa VARCHAR(2), Codbanco VARCHAR(4) NOT NULL, "
                        "Codagencia VARCHAR(5) NOT NULL, Conta VARCHAR(15) NOT NULL, Numcheque VARCHAR(10) NOT NULL, "
                        "Marcado VARCHAR(1), Dt_Emissao DATE, Dt_Entrada DATE, Vlrcheque DOUBLE PRECISION, "
                        "Historico VARCHAR(55), Sacado VARCHAR(45), Codcliente VARCHAR(8), Lancado VARCHAR(1), "
                        "Bandamagnetica VARCHAR(30), Codadmcartao VARCHAR(4)")},
        {QStringLiteral("Davpv_Dinheiro"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Valor DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Receber"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codprazo VARCHAR(3), Valor DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Recebermanualcab"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Dtemissao DATE, Valorreceber DOUBLE PRECISION, "
                        "Taxajuros DOUBLE PRECISION, Dtentrada DATE, Valorentrada DOUBLE PRECISION, "
                        "Numeroparcelas INTEGER, Dtinicial DATE, Intervalo INTEGER")},
        {QStringLiteral("Davpv_Recebermanualparc"), QString(),
         QStringLiteral("Id_Davpv VARCHAR(13), Numeroparcela INTEGER, Vencimento DATE, Valor DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Ticket"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Quantidade INTEGER, Valorunitario DOUBLE PRECISION, "
                        "Descontoperc DOUBLE PRECISION, Descontovalor DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Credito"), QString(),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Tipodocumento VARCHAR(2) NOT NULL, "
                        "Documento VARCHAR(15) NOT NULL, Tiporegistro VARCHAR(1) NOT NULL, "
                        "Tipodocumentobaixa VARCHAR(2) NOT NULL, Documentobaixa VARCHAR(15) NOT NULL, "
                        "Valorreservado DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Cartao"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codadm VARCHAR(4), Vlrcartao DOUBLE PRECISION, "
                        "Vlracrescimo DOUBLE PRECISION")},
        {QStringLiteral("Davpv_Convenio"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codconvenio VARCHAR(4), Matricula VARCHAR(15), "
                        "Protocolo VARCHAR(15), Valor DOUBLE PRECISION, Conveniado VARCHAR(50)")},
        {QStringLiteral("Davpv_Deposito"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codbanco VARCHAR(4), Codagencia VARCHAR(5), Conta VARCHAR(15), "
                        "Documento VARCHAR(15), Valor DOUBLE PRECISION, Historico VARCHAR(50)")},
        {QStringLiteral("Davpv_Financiamento"), QStringLiteral("Id_Davpv"),
         QStringLiteral("Id_Davpv VARCHAR(13) NOT NULL, Codfinanceira VARCHAR(2), Codplano VARCHAR(4), "
                        "Valor DOUBLE PRECISION, Seguro DOUBLE PRECISION, Tac DOUBLE PRECISION, "
                        "Tacpromocional DOUBLE PRECISION, Formapagamento VARCHAR(20), Coeficienteselecionado INTEGER, "
                        "Vlrcoeficiente DOUBLE PRECISION, Vlrretencao DOUBLE PRECISION, Entrada INTEGER, "
                        "Qtdparcelas INTEGER, Vlrmensalidade DOUBLE PRECISION, Vlrtotalparcelamento DOUBLE PRECISION")},
        {QStringLiteral("Kitcab"), QStringLiteral("Id_Kit"),
         QStringLiteral("Id_Kit INTEGER NOT NULL, Codprod VARCHAR6, Tipopreco INTEGER")},
        {QStringLiteral("Kititem"), QStringLiteral("Id_Kit,CodProd,CodGrade"),
         QStringLiteral("Id_Kit INTEGER NOT NULL, Codprod VARCHAR6 NOT NULL, Codgrade VARCHAR4 NOT NULL, "
                        "Quantidade NUMERICO")},
        {QStringLiteral("Documentokit"), QStringLiteral("CodEmpresa,TipoDocto,CodDocto,IdSeqKit,Id_Kit"),
         QStringLiteral("Codempresa VARCHAR2 NOT NULL, Tipodocto VARCHAR2 NOT NULL, Coddocto VARCHAR8 NOT NULL, "
                        "Idseqkit INTEGER NOT NULL, Id_Kit INTEGER NOT NULL, Quantidade NUMERICO, "
                        "Pcounitario NUMERICO, Vlrdesconto NUMERICO, Vlracrescimo NUMERICO")},
    };
}

// The reservation of a lot movement: every lot entry of the movement's
// branch, product and lot code carries the reserved quantity.
const QString kTriggerReservaLote = QStringLiteral(
    "CREATE TRIGGER RESERVALOTE_AI0 FOR LOTEMOVBAIXA\n"
    "ACTIVE AFTER INSERT POSITION 0\n"
    "AS\n"
    "BEGIN\n"
    "  IF (COALESCE(NEW.QUANTRESERVADA, 0) > 0) THEN\n"
    "    UPDATE LOTES SET QTDERESERVADA = COALESCE(QTDERESERVADA, 0) + NEW.QUANTRESERVADA\n"
    "     WHERE CODEMPRESA = NEW.CODEMPRESA AND CODPROD = NEW.CODPROD AND CODLOTE = NEW.CODLOTE;\n"
    "END");

// Deleting the movement gives the reservation back.
const QString kTriggerRemoveReserva = QStringLiteral(
    "CREATE TRIGGER REMOVERESERVA_AD0 FOR LOTEMOVBAIXA\n"
    "ACTIVE AFTER DELETE POSITION 0\n"
    "AS\n"
    "BEGIN\n"
    "  IF (COALESCE(OLD.QUANTRESERVADA, 0) > 0) THEN\n"
    "    UPDATE LOTES SET QTDERESERVADA = COALESCE(QTDERESERVADA, 0) - OLD.QUANTRESERVADA\n"
    "     WHERE CODEMPRESA = OLD.CODEMPRESA AND CODPROD = OLD.CODPROD AND CODLOTE = OLD.CODLOTE;\n"
    "END");

// A remote authorisation answered: an authorised order (status 1) is
// released, any other answer keeps it waiting ("88").
const QString kTriggerAutorizacaoRemota = QStringLiteral(
    "CREATE TRIGGER AUTORIZACAOREMOTAC_AU0 FOR AUTORIZACAOREMOTAC\n"
    "ACTIVE AFTER UPDATE POSITION 0\n"
    "AS\n"
    "  DECLARE VARIABLE VSTATUS VARCHAR(2);\n"
    "BEGIN\n"
    "  IF (NEW.STATUS = 1) THEN\n"
    "    VSTATUS = '';\n"
    "  ELSE\n"
    "    VSTATUS = '88';\n"
    "  UPDATE PEDIDOC SET STATUSPEDIDO = :VSTATUS\n"
    "   WHERE CODEMPRESA = NEW.CODEMPRESA AND CODPEDIDO = NEW.CODDOCTO AND TIPOPEDIDO = NEW.TIPO;\n"
    "END");

// The payment-row tables, in the order their keys are brought in line.
const char* const kTabelasDavPv[] = {
    "DAVPV_CHEQUE",   "DAVPV_CARTAO",           "DAVPV_CONVENIO",          "DAVPV_CREDITO",
    "DAVPV_DEPOSITO", "DAVPV_DINHEIRO",         "DAVPV_FINANCIAMENTO",     "DAVPV_RECEBER",
    "DAVPV_RECEBERMANUALCAB", "DAVPV_RECEBERMANUALPARC", "DAVPV_TICKET",
};

}  // namespace

// ---- TColTriggers -------------------------------------------------------------

bool TColTriggers::Adicionar(const TTrigger& Trigger)
{
    // A trigger counts as recorded when its name and table match one in the list, compared exactly
    // as spelled; DesabilitarTriggers passes both in upper case. A repeat leaves the list
    // untouched and returns false, so asking twice for the same table does not make
    // ReabilitarTriggers alter a trigger twice.
    const QString chave = Trigger.Nome + Trigger.Tabela;
    for (const TTrigger& t : lista_)
        if (t.Nome + t.Tabela == chave)
            return false;
    lista_.append(Trigger);
    return true;
}

// ---- TDAVPreparaBanco -------------------------------------------------------------

TDAVPreparaBanco::TDAVPreparaBanco(TSQLConnection* Conexao) : FConexao(Conexao)
{
    // A failure while the toolkit is being set up leaves the constructor as an exception with this
    // class's heading over the cause, so no half-made object is left for a caller to use.
    try {
        // The toolkit runs every statement committed on its own; no error
        // rows are collected (the failures nest into the raised message) and
        // no foreign key is ever made.
        utils_ = std::make_unique<TUtilsAtualizaBD>(Conexao, TEventoProgresso(), TEventoErro(), true);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao instanciar classe de preparação."), e);
    }
}

// Does not touch triggers that are still switched off. Putting them back is the work of Executar,
// which does it on both of its ways out.
TDAVPreparaBanco::~TDAVPreparaBanco() = default;

// The order of the steps matters: tables first, since the payment-row tables are altered at the
// end; then columns before the indexes, keys and triggers that refer to them. Statements are
// committed one by one, so a run that stops keeps what it has already done, and the next run skips
// the tables, columns, indexes, generators and triggers it finds in place.
void TDAVPreparaBanco::Executar()
{
    // Checked outside the try block, so that a missing connection raises this message without an
    // attempt to switch triggers back on, which would need the connection too.
    if (!FConexao)
        throw Exception(QStringLiteral("Erro ao criar query genérica."));
    try {
        // The PAF-ECF switch of the checkout parameters.
        try {
            // The column is created with default 'N', and AdicionarCampo also writes 'N' into the
            // rows already there, so existing checkouts start with the switch off and not with
            // NULL.
            if (!ExisteCampo(QStringLiteral("ParamEcf"), QStringLiteral("UtilizaPafEcf")))
                AdicionarCampo(QStringLiteral("ParamEcf"), varchar("UtilizaPafECF", 1, true, "N"));
        } catch (const std::exception& e) {
            relancar(QStringLiteral("Não foi possível criar campo UtilizaPafECF na ParamECF"), e);
        }

        // The DAV's own tables.
        CarregarTabelas(FTabelas);
        // FTabelas must be loaded just before this loop, because CriarTabela decides from it alone
        // whether a table exists. It is not updated as tables are created, which is enough while
        // no name appears twice in tabelasDav.
        for (const TabelaDav& t : tabelasDav())
            CriarTabela(t.nome, t.chave,
                        QStringLiteral("CREATE TABLE ") + t.nome + QStringLiteral(" (") + t.colunas
                            + QLatin1Char(')'));

        // Sale prices and reserved quantity of the lots.
        try {
            // The triggers go off before the columns are added because AdicionarCampo fills the
            // default with an UPDATE over the existing rows; active update triggers would run for
            // each of those rows.
            DesabilitarTriggers(QStringLiteral("Lotes"));
            // QtdeReservada has to exist here before the lot movement triggers are created further
            // down, since their bodies update it.
            for (const char* c : {"PrecoVenda", "PrecoVenda2", "PrecoVenda3", "PrecoVenda4", "QtdeReservada"})
                if (!ExisteCampo(QStringLiteral("Lotes"), QString::fromLatin1(c)))
                    AdicionarCampo(QStringLiteral("Lotes"), duplo(c, true, "0"));
        } catch (const std::exception& e) {
            relancar(naoAtualizou(QStringLiteral("lotes")), e);
        }

        // The order header: validity, DAV kind and DAV id, searchable.
        try {
            const QString t = QStringLiteral("PEDIDOC");
            DesabilitarTriggers(t);
            // The three columns treat existing orders differently: DtValidadeDocto has no default
            // and stays NULL, tipoDav is nullable but filled with one blank, and Id_DavPv is NOT
            // NULL and filled with one blank, so an order without a DAV carries ' ' there.
            const Coluna novas[] = {data("DtValidadeDocto"), varchar("tipoDav", 1, true, " "),
                                    varchar("Id_DavPv", 13, false, " ")};
            for (const Coluna& c : novas)
                if (!ExisteCampo(t, c.nome))
                    AdicionarCampo(t, c);
            // The result is PEDIDOC_IDX_ID_DAVPV. The index is looked up by this exact name, so a
            // change to the pattern would add a second index on the same column in databases that
            // already have the first.
            const QString indice = (QStringLiteral("PEDIDOC") + QStringLiteral("_idx_") + QStringLiteral("Id_DavPv"))
                                       .toUpper();
            if (!ExisteIndice(indice))
                CriarIndice(t, indice, QStringLiteral("Id_DavPv"));
        } catch (const std::exception& e) {
            relancar(naoAtualizou(QStringLiteral("PEDIDOC")), e);
        }

        // Item identities in the keys of the item and movement tables.
        const Coluna idItem = inteiro("Id_Item", false, "0");
        // Existing rows all get 0 in the new column. That cannot break the wider key: the old key
        // columns were already unique among themselves, so adding any value after them keeps every
        // row distinct. IdSeqKit is added to pedidoI as a plain column and does not enter the key.
        AmpliarChave(QStringLiteral("pedidoI"), {idItem, inteiro("IdSeqKit", false, "0")}, QStringLiteral("Id_Item"));
        AmpliarChave(QStringLiteral("mvGeral"), {idItem}, QStringLiteral("Id_Item"));
        // The reservation triggers of the lot movements come right after
        // their key, as part of the same table's work.
        AmpliarChave(QStringLiteral("Lotemovbaixa"), {idItem, duplo("QuantReservada", false, "0")},
                     QStringLiteral("Id_Item"), [this] { CriarTriggersReservaLote(); });
        AmpliarChave(QStringLiteral("nfSaidI"), {idItem}, QStringLiteral("Id_Item"));
        AmpliarChave(QStringLiteral("vendpdv"), {idItem}, QStringLiteral("Id_Item"));

        // The part of a customer credit reserved for DAVs.
        try {
            DesabilitarTriggers(QStringLiteral("creditos"));
            if (!ExisteCampo(QStringLiteral("creditos"), QStringLiteral("valorReservado")))
                AdicionarCampo(QStringLiteral("creditos"), duplo("valorReservado", true, "0"));
        } catch (const std::exception& e) {
            relancar(naoAtualizou(QStringLiteral("Créditos")), e);
        }

        // Sequence in the keys of reservation items and order-item mirrors.
        const Coluna sequencia = inteiro("SEQUENCIA", false, "0");
        // The same widening as for Id_Item: rows already stored receive SEQUENCIA 0 and stay
        // distinct through the former key columns.
        AmpliarChave(QStringLiteral("RESERVASI"), {sequencia}, QStringLiteral("SEQUENCIA"));
        AmpliarChave(QStringLiteral("ESPELHOPEDIDOI"), {sequencia}, QStringLiteral("SEQUENCIA"));

        // Numbering of DAVs, pre-sales and items.
        CriarGeneratorsFiliais();
        // One generator for the whole database, unlike those of CriarGeneratorsFiliais, which are
        // made for each branch code.
        CriarSequence(QStringLiteral("Gen_iditem"));

        // Answers to remote authorisations release the order.
        if (!ExisteTrigger(QStringLiteral("AUTORIZACAOREMOTAC_AU0"), QStringLiteral("AUTORIZACAOREMOTAC")))
            ExecutarDDL(QStringLiteral("Criação da trigger AUTORIZACAOREMOTAC_AU0"), kTriggerAutorizacaoRemota);

        // Branch and DAV id in the key of every payment-row table.
        for (const char* t : kTabelasDavPv) {
            // The inner method already adds its own heading, so a failure here reads in three
            // levels: the table that could not be updated, the key that could not be widened, then
            // the cause.
            try {
                AtualizarChaveDavPv(QString::fromLatin1(t));
            } catch (const std::exception& e) {
                relancar(naoAtualizou(QString::fromLatin1(t)), e);
            }
        }
    } catch (const std::exception&) {
        // The triggers go back on before the failure is passed on; a failure
        // to do so must not hide the one that stopped the run.
        try {
            ReabilitarTriggers();
        } catch (const std::exception&) {
        }
        // Rethrows the exception that stopped the run, not the one swallowed just above, because
        // the inner handler has ended by this point.
        throw;
    }
    // Kept outside the try block: if switching the triggers back on fails after a good run, that
    // failure reaches the caller directly and no second round is started by the handler.
    ReabilitarTriggers();
}

// Returns false only for a missing connection; a column that cannot be checked or added raises an
// exception. True means that every column was found or added. PARAMDAV and KITITEM must already
// exist, because this method adds columns but creates no table.
bool TDAVPreparaBanco::VerificarCamposParamDav()
{
    if (!FConexao)
        return false;
    try {
        const QString tabela = QStringLiteral("PARAMDAV");
        // Taken by value on purpose: the null flag and the default are adjusted below for the
        // ALTER TABLE, and the shared static list must keep its own values for the creation of new
        // tables.
        for (Coluna c : colunasParamDav()) {
            if (ExisteCampo(tabela, c.nome))
                continue;
            if (c.nome == QLatin1String("CODEMPRESA")) {
                c.padrao = QStringLiteral("N");
            } else {
                // Some columns without a default in the list receive one here, so that the rows
                // already stored are filled. FORMASPAGAMENTOATIVADAS, for instance, is added as
                // INTEGER DEFAULT 0 and existing rows are set to 0, while a PARAMDAV created from
                // scratch leaves the column without a default.
                c.nulos = true;
                if (c.nome == QLatin1String("IMAGEMIMPRESSANODAV"))
                    c.padrao = QStringLiteral("0");
                else if (c.nome == QLatin1String("FORMASPAGAMENTOATIVADAS")
                         || c.nome == QLatin1String("TPODOCTOCONTASRECEBER")
                         || c.nome == QLatin1String("RELATORIOPADRAO"))
                    c.padrao = QStringLiteral("0");
            }
            AdicionarCampo(tabela, c);
        }
        // The column list tabelasDav holds for Kititem does not include MPDOBEM, so a table
        // created by Executar receives the column through this check.
        if (!ExisteCampo(QStringLiteral("KITITEM"), QStringLiteral("MPDOBEM")))
            AdicionarCampo(QStringLiteral("KITITEM"), inteiro("MPDOBEM"));
    } catch (const std::exception& e) {
        // The final message has the fixed text, the cause's message and, on the last line, the
        // class name of the original exception, or "Exception" when it is not one of the program's
        // own types. Database errors are tested first, so that they go on as db::EDatabaseError
        // with their SQL code, engine codes and statement still available to the caller.
        const QString texto = QStringLiteral("Houve um problema ao verificar se todos os campos da tabela PARAMDAV "
                                             "foram criados.")
                              + kQuebra + MensagemDe(e) + kQuebra;
        // The caught failure goes on as what it was, with this text.
        if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e))
            throw db::EDatabaseError(texto + QString::fromLatin1(d->ClassName()), d->SqlCode(), d->GdsCodes(),
                                     d->Sql());
        if (const auto* m = dynamic_cast<const EMovanta*>(&e))
            throw Exception(texto + QString::fromLatin1(m->ClassName()));
        throw Exception(texto + QStringLiteral("Exception"));
    }
    return true;
}

// ---- tables and DDL --------------------------------------------------------------

void TDAVPreparaBanco::CarregarTabelas(QStringList& Lista)
{
    try {
        // Cleared first, so a second call does not leave old names in the list. The catalogue pads
        // names with blanks, hence the trim; without it the exact lookup in CriarTabela would
        // miss. RDB$RELATIONS holds views as well as tables, so a view with one of the names also
        // counts as present.
        Lista.clear();
        TSQLQuery q(FConexao);
        q.SQL() << "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY RDB$RELATION_NAME";
        q.Open();
        for (; !q.Eof(); q.Next())
            Lista << q.Fields(0).AsString().trimmed();
        q.Close();
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao buscar a lista de tabelas do banco de dados: "), e);
    }
}

void TDAVPreparaBanco::CriarTabela(const QString& Tabela, const QString& CamposChave, const QString& Comando)
{
    // The lookup in FTabelas is case-sensitive and the catalogue's names are in upper case, so
    // "formapagtodav" has to be compared as FORMAPAGTODAV. A table found there is left wholly
    // alone, with no check of its columns or its key.
    const QString tabela = Ident(Tabela).toUpper();
    const QString constraint = QStringLiteral("PK_") + tabela;
    if (FTabelas.contains(tabela))
        return;
    try {
        // A key of that name left behind would stop the new one.
        if (ExisteConstraint(constraint))
            ExcluirConstraint(tabela, constraint);
        if (!ExecutarDDL(QStringLiteral("Criação da tabela %1.").arg(Tabela), Comando))
            throw Exception(QStringLiteral("DDL não executada."));
        // The key is a statement of its own, sent after the table is created. For Pedidocfretes it
        // becomes PK_PEDIDOCFRETES over CODEMPRESA, TIPOPEDIDO, CODPEDIDO and CODLOCAL, in that
        // order. A blank key list means that the table gets no key at this point.
        if (!CamposChave.trimmed().isEmpty())
            AdicionarChavePrimaria(tabela, constraint, ListaCampos(CamposChave).toUpper().split(QLatin1Char(',')));
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Criação da tabela %1.").arg(Tabela), e);
    }
}

bool TDAVPreparaBanco::ExecutarDDL(const QString& Descricao, const QString& Comando)
{
    // There is no false result: the method either returns true or raises. The description goes to
    // the toolkit and into the error text, so it should name the object being created.
    try {
        // Trigger bodies carry their own ":variables": the text goes to the
        // server as it stands.
        utils_->fbExecutaSQL(Comando, Descricao, false);
        return true;
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao executar DDL : %1.").arg(Descricao), e);
    }
}

// ---- triggers ----------------------------------------------------------------------

void TDAVPreparaBanco::DesabilitarTriggers(const QString& Tabela)
{
    try {
        // The table name is matched as a value in the catalogue, where the comparison is exact, so
        // it must be in upper case. Callers pass spellings such as "pedidoI" or "mvGeral".
        const QString tabela = Tabela.trimmed().toUpper();
        QStringList ativas;
        {
            // The names are read to the end and the query is closed and destroyed before the first
            // ALTER TRIGGER, so no cursor stays open on RDB$TRIGGERS while the triggers themselves
            // are changed. Only active triggers are selected: one that was already off is not
            // recorded, and so the final step does not switch it on.
            TSQLQuery q(FConexao);
            // The triggers of CHECK constraints belong to the engine.
            q.SQL() << "SELECT T.RDB$TRIGGER_NAME FROM RDB$TRIGGERS T"
                    << " WHERE T.RDB$RELATION_NAME = :pTabela AND T.RDB$TRIGGER_INACTIVE = 0"
                    << " AND COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0"
                    << " AND NOT EXISTS (SELECT 1 FROM RDB$CHECK_CONSTRAINTS C"
                    << " WHERE C.RDB$TRIGGER_NAME = T.RDB$TRIGGER_NAME)"
                    << " ORDER BY T.RDB$TRIGGER_NAME";
            q.ParamByName("pTabela").SetAsString(tabela);
            q.Open();
            for (; !q.Eof(); q.Next())
                ativas << q.Fields(0).AsString().trimmed().toUpper();
            q.Close();
        }
        for (const QString& nome : ativas) {
            // Recorded before it is switched off. If the ALTER fails, the trigger is still in the
            // list and ReabilitarTriggers sets it active, which changes nothing for one that never
            // went off; the reverse order could leave a trigger off with no record of it.
            FTriggers.Adicionar(TTrigger{tabela, nome});
            AlterarEstadoTrigger(nome, false);
        }
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter trigger´s ativas da tabela ") + Tabela + QLatin1Char('.'), e);
    }
}

void TDAVPreparaBanco::AlterarEstadoTrigger(const QString& Nome, bool Ativa)
{
    try {
        // The name becomes part of the statement and cannot be a parameter, so it passes through
        // Ident first. For RESERVALOTE_AI0 and false, the statement is ALTER TRIGGER
        // RESERVALOTE_AI0 INACTIVE.
        const QString nome = Ident(Nome).toUpper();
        utils_->fbExecutaSQL(QStringLiteral("ALTER TRIGGER %1 %2")
                                 .arg(nome, Ativa ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")),
                             QStringLiteral("ALTER TRIGGER ") + nome);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao manipular trigger ") + Nome + QLatin1Char('.'), e);
    }
}

void TDAVPreparaBanco::ReabilitarTriggers()
{
    // Every recorded trigger is tried, so one that fails does not leave the
    // others off; the first failure is raised afterwards.
    QString falha;
    for (int i = 0; i < FTriggers.Count(); ++i) {
        try {
            AlterarEstadoTrigger(FTriggers.Items(i).Nome, true);
        } catch (const std::exception& e) {
            // Only the first failure is kept for the message; later ones are dropped, though their
            // triggers have been tried.
            if (falha.isEmpty())
                falha = MensagemDe(e);
        }
    }
    if (!falha.isEmpty())
        throw Exception(QStringLiteral("Erro ao reabilitar triggers do banco de dados.") + kQuebra + falha);
    // Reached only when every trigger is back on. After a failure the list stays as it was, so
    // another call tries all of them again.
    FTriggers.Clear();
}

bool TDAVPreparaBanco::ExisteTrigger(const QString& Nome, const QString& Tabela)
{
    return utils_->FVerificaExistencia(Nome, Tabela, verificacao::Trigger);
}

// Must run when both quantity columns exist: LOTES.QTDERESERVADA from the lots step and
// LOTEMOVBAIXA.QUANTRESERVADA from AmpliarChave, which calls this last. The triggers keep the
// lot's total in step with its movements: inserting a movement that reserves 5 takes a NULL total
// to 5, and deleting it takes the total back to 0. Neither trigger reacts to an update of a
// movement.
void TDAVPreparaBanco::CriarTriggersReservaLote()
{
    const QString tabela = QStringLiteral("LOTEMOVBAIXA");
    // Looked up by name only, so a trigger that exists keeps its body. A change to the trigger
    // text above does not reach databases that already have it. A trigger created here is active
    // at once and is not in FTriggers, because the table's triggers were switched off earlier.
    if (!ExisteTrigger(QStringLiteral("RESERVALOTE_AI0"), tabela))
        ExecutarDDL(QStringLiteral("Criação da trigger RESERVALOTE_AI0"), kTriggerReservaLote);
    if (!ExisteTrigger(QStringLiteral("REMOVERESERVA_AD0"), tabela))
        ExecutarDDL(QStringLiteral("Criação da trigger REMOVERESERVA_AD0"), kTriggerRemoveReserva);
}

// ---- catalogue questions ---------------------------------------------------------------

bool TDAVPreparaBanco::ExisteIndice(const QString& Nome)
{
    // Finds any index of that name, whatever its table, which is the right question before CREATE
    // INDEX, as index names are unique across the database.
    return existeNoCatalogo(FConexao, QStringLiteral("RDB$INDICES WHERE RDB$INDEX_NAME"), Nome,
                            QStringLiteral("Erro ao pesquisar existência do índice "));
}

bool TDAVPreparaBanco::ExisteGenerator(const QString& Nome)
{
    return utils_->FVerificaExistencia(Nome, QString(), verificacao::Generator);
}

bool TDAVPreparaBanco::ExisteConstraint(const QString& Nome)
{
    return existeNoCatalogo(FConexao, QStringLiteral("RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME"), Nome,
                            QStringLiteral("Erro ao pesquisar existência da PK "));
}

bool TDAVPreparaBanco::ExisteCampo(const QString& Tabela, const QString& Campo)
{
    return utils_->FVerificaExistencia(Campo, Tabela, verificacao::Campo);
}

bool TDAVPreparaBanco::RetornarChavePrimaria(const QString& Tabela, Chave& Resultado)
{
    try {
        // Reset first, so that a table without a primary key gives an empty result and not what
        // the caller's variable held before.
        Resultado = Chave();
        TSQLQuery q(FConexao);
        // One row comes back for each key column, all with the same constraint name. The order by
        // field position is essential: callers rebuild the key from this list, and a different
        // order would change the index behind it.
        q.SQL() << "SELECT RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC"
                << " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME"
                << " WHERE RC.RDB$RELATION_NAME = :TABELA AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                << " ORDER BY S.RDB$FIELD_POSITION";
        q.ParamByName("TABELA").SetAsString(Tabela.trimmed().toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            Resultado.nome = q.Fields(0).AsString().trimmed();
            Resultado.campos << q.Fields(1).AsString().trimmed();
        }
        q.Close();
        return !Resultado.nome.isEmpty();
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter constraint da tabela %1.").arg(Tabela), e);
    }
}

// ---- columns, indexes, generators ---------------------------------------------------------

void TDAVPreparaBanco::AdicionarCampo(const QString& Tabela, const Coluna& C)
{
    // The caller must have checked that the column is missing; there is no test here. Two
    // statements are sent because a default on a nullable column applies to new rows only, and
    // those already stored would read NULL. For QtdeReservada: ADD with DOUBLE PRECISION DEFAULT
    // 0, then an UPDATE that sets 0 where it is NULL. Without a default, the UPDATE is skipped.
    const QString tabela = Ident(Tabela);
    utils_->fbExecutaSQL(QStringLiteral("ALTER TABLE %1 ADD %2").arg(tabela, C.definicao()),
                         QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD ") + C.nome);
    if (C.temPadrao())
        utils_->fbExecutaSQL(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL")
                                 .arg(tabela, Ident(C.nome), C.padraoSql()),
                             QStringLiteral("UPDATE ") + tabela);
}

void TDAVPreparaBanco::AlterarCampo(const QString& Tabela, const Coluna& C)
{
    const QString tabela = Ident(Tabela);
    const QString campo = Ident(C.nome);
    int tipo = 0;
    int tamanho = 0;
    bool notNull = false;
    // NOT NULL can come from the column itself or from its domain, and the two are kept apart:
    // either one satisfies a required column, but only the column's own flag can be taken off with
    // an ALTER of this table.
    bool notNullDaColuna = false;
    {
        TSQLQuery q(FConexao);
        // The length in characters is preferred to the length in bytes, since it is the one that
        // VARCHAR(n) declares. Numeric and date columns have no character length and fall back to
        // the field length, which is then not compared.
        q.SQL() << "SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH),"
                << " COALESCE(RF.RDB$NULL_FLAG, 0), COALESCE(F.RDB$NULL_FLAG, 0)"
                << " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                << " WHERE RF.RDB$RELATION_NAME = :TABELA AND RF.RDB$FIELD_NAME = :CAMPO";
        q.ParamByName("TABELA").SetAsString(tabela.toUpper());
        q.ParamByName("CAMPO").SetAsString(campo.toUpper());
        q.Open();
        if (!q.Eof()) {
            tipo = q.Fields(0).AsInteger();
            tamanho = q.Fields(1).AsInteger();
            notNullDaColuna = q.Fields(2).AsInteger() == 1;
            notNull = notNullDaColuna || q.Fields(3).AsInteger() == 1;
        }
        q.Close();
    }
    // A column already of the wanted type is left alone: retyping it would
    // detach it from its domain and spend one of the table's format versions.
    const bool comTamanho = C.tipo == Tipo::Varchar || C.tipo == Tipo::Char;
    // Length counts for text types alone. An ID_DAVPV that is already VARCHAR(13) gives code 37
    // and length 13, equal to what is wanted, and no statement is sent; a VARCHAR(10) would be
    // retyped.
    if (tipo != C.codigoTipo() || (comTamanho && tamanho != C.tamanho))
        utils_->fbExecutaSQL(QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(tabela, campo, C.tipoSql()),
                             QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ALTER ") + campo);
    // The NULLs are filled before the constraint is set below, because rows that still hold NULL
    // would contradict NOT NULL.
    if (C.temPadrao())
        utils_->fbExecutaSQL(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(tabela, campo, C.padraoSql()),
                             QStringLiteral("UPDATE ") + tabela);
    // Nothing is sent when the column is already as wanted. CODEMPRESA of Davpv_Cheque, created
    // nullable, takes the first branch; ID_DAVPV, created NOT NULL, takes neither.
    if (!C.nulos && !notNull)
        utils_->fbAtualizaNotNull(tabela, campo, QStringLiteral("NOT NULL"));
    else if (C.nulos && notNullDaColuna)
        utils_->fbAtualizaNotNull(tabela, campo, QString());
}

void TDAVPreparaBanco::CriarIndice(const QString& Tabela, const QString& Indice, const QString& Campo)
{
    try {
        utils_->fbExecutaSQL(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                 .arg(Ident(Indice).toUpper(), Ident(Tabela).toUpper(), Ident(Campo).toUpper()),
                             QStringLiteral("CREATE INDEX ") + Indice);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Não foi possível criar índice %1 na tabela %2.").arg(Indice, Tabela), e);
    }
}

void TDAVPreparaBanco::CriarSequence(const QString& Nome)
{
    // A name made from a branch code read from the database must still be
    // a plain identifier before it goes into the statement.
    const QString nome = Ident(Nome).toUpper();
    // An existing generator is left alone with its current value, so numbering goes on from where
    // it was when the preparation runs again.
    if (!ExisteGenerator(nome))
        utils_->fbExecutaSQL(QStringLiteral("CREATE SEQUENCE %1").arg(nome), QStringLiteral("CREATE SEQUENCE ") + nome);
}

void TDAVPreparaBanco::CriarGeneratorsFiliais()
{
    try {
        // The branch codes are collected first and the query is closed before any CREATE SEQUENCE
        // is sent. Because existing generators are skipped, running this again after a new branch
        // is registered adds only that branch's generators.
        QStringList codigos;
        {
            TSQLQuery q(FConexao);
            q.SQL() << "select distinct f.codempresa as codigo from filiais f ";
            q.Open();
            for (; !q.Eof(); q.Next())
                codigos << q.FieldByName("CODIGO").AsString().trimmed();
            q.Close();
        }
        // A code that may not go into a generator name is refused.
        for (const QString& codigo : codigos)
            for (const QString& nome : TGenPDV::GeneratorsDAVFilial(codigo))
                CriarSequence(nome);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao criar generator´s DAV."), e);
    }
}

// ---- keys ------------------------------------------------------------------------------

void TDAVPreparaBanco::ExcluirConstraint(const QString& Tabela, const QString& Nome)
{
    try {
        // A constraint that is not there is no error, which lets TrocarChavePrimaria try the
        // standard name without knowing whether the table's key uses it.
        if (!ExisteConstraint(Nome))
            return;
        utils_->fbExecutaSQL(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                                 .arg(Ident(Tabela).toUpper(), Ident(Nome).toUpper()),
                             QStringLiteral("DROP CONSTRAINT ") + Nome);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Não foi possível deletar constraint %1 da tabela %2.").arg(Nome, Tabela), e);
    }
}

// The server refuses the key if a column allows NULL or if existing rows repeat a combination, so
// columns must have been added or altered to NOT NULL before this call. The order of the list
// becomes the order of the key's index.
void TDAVPreparaBanco::AdicionarChavePrimaria(const QString& Tabela, const QString& Nome, const QStringList& Campos)
{
    try {
        utils_->fbExecutaSQL(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3) ")
                                 .arg(Ident(Tabela).toUpper(), Ident(Nome).toUpper(),
                                      ListaCampos(Campos.join(QLatin1Char(','))).toUpper()),
                             QStringLiteral("ADD CONSTRAINT ") + Nome);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao adicionar PRIMARY KEY %1 na tabela %2").arg(Nome.toUpper(), Tabela.toUpper()),
                 e);
    }
}

// Adds the column to the key in memory; the table's own constraint changes only in
// TrocarChavePrimaria, which the caller runs afterwards. The toolkit is given the full column
// list, not just the new column, and is not called when the key already had it.
void TDAVPreparaBanco::AdicionarCampoChave(const QString& Tabela, const QString& Campo, Chave& Constraint)
{
    // A table journaled for the offline integration keeps its journal keyed
    // like the table: the journal and its triggers follow the new key.
    if (Constraint.adicionarCampo(Campo))
        utils_->PAjustaChaveIntegracao(Ident(Tabela), Constraint.campos.join(QLatin1Char(',')));
}

// Afterwards the key is called PK_ plus the table name, whatever it was called before. If PEDIDOI
// had a key named INTEG_45, the first drop finds no PK_PEDIDOI and does nothing, the second
// removes INTEG_45, and PK_PEDIDOI is created. The former key has to go first, since a table can
// have only one primary key. Each statement stands alone, so a refused new key leaves the table
// without one.
void TDAVPreparaBanco::TrocarChavePrimaria(const QString& Tabela, const Chave& Antiga, const QStringList& Nova)
{
    const QString tabela = Tabela.trimmed().toUpper();
    const QString nome = QStringLiteral("PK_") + tabela;
    ExcluirConstraint(tabela, nome);
    if (!Antiga.nome.isEmpty() && Antiga.nome.toUpper() != nome)
        ExcluirConstraint(tabela, Antiga.nome);
    AdicionarChavePrimaria(tabela, nome, Nova);
}

void TDAVPreparaBanco::AmpliarChave(const QString& Tabela, const QList<Coluna>& Novas, const QString& CampoChave,
                                    const std::function<void()>& Depois)
{
    try {
        // The order is needed: triggers off before AdicionarCampo updates rows, and the new
        // columns in place before the key that names one of them is built.
        DesabilitarTriggers(Tabela);
        for (const Coluna& c : Novas)
            if (!ExisteCampo(Tabela, c.nome))
                AdicionarCampo(Tabela, c);
        Chave chave;
        // A table without a primary key stops the run. Its rows may already repeat, and a key made
        // of the new column alone would be wrong, so the user is told instead.
        if (!RetornarChavePrimaria(Tabela, chave))
            throw Exception(QStringLiteral("ATENÇÃO: A tabela %1 está sem chave primária definida. Acione o suporte "
                                           "URGENTEMENTE para solucionar o problema.")
                                .arg(Tabela));
        const Chave antiga = chave;
        AdicionarCampoChave(Tabela, CampoChave, chave);
        // Done even when the column was already in the key. The key is then rebuilt with the same
        // columns, which also brings one with another name to the standard PK_ name.
        TrocarChavePrimaria(Tabela, antiga, chave.campos);
        // An empty function, as for the tables without extra work, is skipped. When given, it runs
        // inside this try block, so its failure is reported as part of this table's update.
        if (Depois)
            Depois();
    } catch (const std::exception& e) {
        relancar(naoAtualizou(Tabela), e);
    }
}

void TDAVPreparaBanco::AtualizarChaveDavPv(const QString& Tabela)
{
    try {
        DesabilitarTriggers(Tabela);
        const Coluna colunas[] = {varchar("CODEMPRESA", 2, false), varchar("ID_DAVPV", 13, false)};
        for (const Coluna& c : colunas) {
            // Unlike AmpliarChave, this also brings a column that exists into line, since both
            // columns are about to enter the key and must have the right type and be NOT NULL.
            if (ExisteCampo(Tabela, c.nome))
                AlterarCampo(Tabela, c);
            else
                AdicionarCampo(Tabela, c);
        }
        Chave chave;
        Chave antiga;
        if (RetornarChavePrimaria(Tabela, chave)) {
            // Copied before the columns are added, so that the swap knows the constraint to drop.
            // When the table has no key, this stays empty and only the standard name is tried.
            antiga = chave;
            // Both columns go after those already in the key. Davpv_Cheque as created above has
            // CODBANCO, CODAGENCIA, CONTA and NUMCHEQUE and ends with six columns, CODEMPRESA and
            // ID_DAVPV last; Davpv_Dinheiro already has ID_DAVPV and gains CODEMPRESA only.
            AdicionarCampoChave(Tabela, QStringLiteral("CODEMPRESA"), chave);
            AdicionarCampoChave(Tabela, QStringLiteral("ID_DAVPV"), chave);
        } else {
            QStringList campos = {QStringLiteral("CODEMPRESA"), QStringLiteral("ID_DAVPV")};
            // One DAV can be paid with several cheques, so branch and id alone would not tell the
            // rows apart; the cheque's own identification completes the key. In this branch
            // CODEMPRESA and ID_DAVPV come first, unlike a key that was widened.
            if (Tabela.toUpper() == QLatin1String("DAVPV_CHEQUE"))
                campos << QStringLiteral("CODBANCO") << QStringLiteral("CODAGENCIA") << QStringLiteral("CONTA")
                       << QStringLiteral("NUMCHEQUE");
            for (const QString& c : campos)
                AdicionarCampoChave(Tabela, c, chave);
        }
        TrocarChavePrimaria(Tabela, antiga, chave.campos);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Não foi possível adicionar CODEMPRESA a chave da tabela %1.").arg(Tabela), e);
    }
}
