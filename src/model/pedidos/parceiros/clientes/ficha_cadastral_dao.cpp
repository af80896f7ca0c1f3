/*
 * Keeps registration sheets in step with the customer register and serves the sheets' own screen.
 * Both sides build their SQL from a fixed list of column names and bind the values, so a key
 * outside the list never reaches a statement. The register side works by customer and touches all
 * of that customer's sheets; the screen side works on one sheet, by customer and sheet number. A
 * new sheet takes its number from ProximoCodFicha before InsereFicha, which does not draw one
 * itself.
 */
#include "model/pedidos/parceiros/clientes/ficha_cadastral_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
// Used only to ask the catalogue; the statements below spell the table's name themselves, so a
// rename has to reach them too.
const QString kTabela = u"FICHACADASTRAL"_s;
}  // namespace

TFichaCadastralDao::TFichaCadastralDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

const QStringList& TFichaCadastralDao::Colunas()
{
    // DadosDoCliente selects exactly these names and AtualizaDoCliente accepts no others, so a
    // name added here joins both the read and the write. Each one must exist in the table, or the
    // select fails.
    static const QStringList colunas = {
        u"NOMECLI"_s,       u"DATANASCIMENTOCLI"_s, u"CGCCPFCLI"_s,       u"ENDERECORESCLI"_s,
        u"NUMERORESCLI"_s,  u"BAIRRORESCLI"_s,      u"UFRESCLI"_s,        u"CODCIDADERESCLI"_s,
        u"CEPRESCLI"_s,     u"TELEFONECLI"_s,       u"CELULARCLI"_s,      u"EMAILCLI"_s,
    };
    return colunas;
}

std::optional<QHash<QString, QVariant>> TFichaCadastralDao::DadosDoCliente(const QString& CodCliente)
{
    // The catalogue is asked first because a select on a table that does not exist would raise a
    // database error. The caller cannot tell this case from a customer without sheets.
    if (conexao_->ColunasDaTabela(kTabela).isEmpty())
        return std::nullopt;
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 "_s + Colunas().join(u", "_s) + u" FROM FICHACADASTRAL WHERE CODCLIENTE = :CODCLIENTE"_s,
        {{u"CODCLIENTE"_s, CodCliente}});
    if (linha.isEmpty())
        return std::nullopt;
    QHash<QString, QVariant> r;
    // Lookups in the hash are case-sensitive, so the keys are put in capitals to match the names
    // of Colunas().
    for (auto i = linha.cbegin(); i != linha.cend(); ++i)
        r.insert(i.key().toUpper(), i.value());
    return r;
}

void TFichaCadastralDao::AtualizaDoCliente(const QString& CodCliente, const QHash<QString, QVariant>& Colunas)
{
    // Only the columns kept in step are named: the statement's names come
    // from this class, the values are bound.
    QStringList sets;
    db::ValoresSql valores;
    // A column missing from the map keeps its stored value, while one present with null is
    // cleared. With NOMECLI and CEPRESCLI given, the text becomes "SET NOMECLI = :NOMECLI,
    // CEPRESCLI = :CEPRESCLI".
    for (const QString& c : TFichaCadastralDao::Colunas()) {
        if (!Colunas.contains(c))
            continue;
        sets << c + u" = :"_s + c;
        valores.append({c, Colunas.value(c)});
    }
    // Without this test, a map holding none of the columns would produce an UPDATE with an empty
    // SET, which is not valid SQL.
    if (sets.isEmpty())
        return;
    valores.append({u"CODCLIENTE"_s, CodCliente});
    db::ExecutarSql(conexao_, u"UPDATE FICHACADASTRAL SET "_s + sets.join(u", "_s) + u" WHERE CODCLIENTE = :CODCLIENTE"_s,
                    valores);
}

// --- the registration sheet's own screen ------------------------------------

const QStringList& TFichaCadastralDao::ColunasFicha()
{
    // InsereFicha and AtualizaFicha walk this list, so a table column left out of it would be
    // silently skipped by both.
    static const QStringList colunas = {
        u"CODCLIENTE"_s,
        u"CODFICHA"_s,
        u"NOMECLI"_s,
        u"DATANASCIMENTOCLI"_s,
        u"CGCCPFCLI"_s,
        u"RGCLI"_s,
        u"DOCUMENTOCLI"_s,
        u"ORGAOEMISSORCLI"_s,
        u"UFCLI"_s,
        u"ESTADOCIVILCLI"_s,
        u"NOMEMAECLI"_s,
        u"NOMEPAICLI"_s,
        u"NATURALIDADE"_s,
        u"DTEXPDOCCLI"_s,
        u"ENDERECORESCLI"_s,
        u"NUMERORESCLI"_s,
        u"BAIRRORESCLI"_s,
        u"UFRESCLI"_s,
        u"CODCIDADERESCLI"_s,
        u"CEPRESCLI"_s,
        u"ANORESCLI"_s,
        u"MESRESCLI"_s,
        u"TIPORESIDENCIARESCLI"_s,
        u"TELEFONECLI"_s,
        u"TIPOTELCLI"_s,
        u"CELULARCLI"_s,
        u"EMAILCLI"_s,
        u"NOMEEMP"_s,
        u"CNPJEMP"_s,
        u"TIPOSERVICOCLI"_s,
        u"ENDERECOEMP"_s,
        u"BAIRROEMP"_s,
        u"UFEMP"_s,
        u"CODCIDADEEMP"_s,
        u"CEPEMP"_s,
        u"TELEFONEEMP"_s,
        u"RAMALEMP"_s,
        u"DATAADMISSAOCLI"_s,
        u"CARGOFUNCAOCLI"_s,
        u"RENDACLI"_s,
        u"OUTRASRENDASCLI"_s,
        u"NOMEREF1"_s,
        u"TELEFONEREF1"_s,
        u"NOMEREF2"_s,
        u"TELEFONEREF2"_s,
        u"REFCOMERCIAL1"_s,
        u"REFCOMERCIAL2"_s,
        u"REFCOMERCIAL3"_s,
        u"NUMBANCOCLI"_s,
        u"NOMEBANCOCLI"_s,
        u"CODAGENCIACLI"_s,
        u"CONTACLI"_s,
        u"TIPOCONTACLI"_s,
        u"DVAGCLI"_s,
        u"DVCONTACLI"_s,
        u"TEMPOCONTACLI"_s,
        u"TELAGENCIACLI"_s,
        u"NOMECON"_s,
        u"RGCON"_s,
        u"ORGAOEMISSORCON"_s,
        u"UFCON"_s,
        u"CPFCON"_s,
        u"DATANASCIMENTOCON"_s,
        u"DTEXPRGCON"_s,
        u"NOMEEMPCON"_s,
        u"CARGOFUNCAOCON"_s,
        u"RAMALCON"_s,
        u"CNPJEMPCON"_s,
        u"TIPOSERVICOCON"_s,
        u"RENDACON"_s,
        u"TELEFONECON"_s,
        u"NOMEDEV"_s,
        u"NOMEMAEDEV"_s,
        u"CPFDEV"_s,
        u"DATANASCIMENTODEV"_s,
        u"TIPODOCUMENTODEV"_s,
        u"DOCUMENTODEV"_s,
        u"ORGAOEMISSORDEV"_s,
        u"UFDEV"_s,
        u"DTEXPDOCDEV"_s,
        u"ESTADOCIVILDEV"_s,
        u"ENDERECORESDEV"_s,
        u"BAIRRORESDEV"_s,
        u"UFRESDEV"_s,
        u"CODCIDADEDEV"_s,
        u"CEPRESDEV"_s,
        u"ANORESDEV"_s,
        u"MESRESDEV"_s,
        u"TIPORESIDENCIARESDEV"_s,
        u"TELEFONERESDEV"_s,
        u"TIPOTELRESDEV"_s,
        u"CELULARDEV"_s,
        u"NUMBANCODEV"_s,
        u"NOMEBANCODEV"_s,
        u"CODAGENCIADEV"_s,
        u"CONTADEV"_s,
        u"TIPOCONTADEV"_s,
        u"DVAGDEV"_s,
        u"DVCONTADEV"_s,
        u"TEMPOCONTADEV"_s,
        u"TELAGENCIADEV"_s,
        u"NOBENEFICIO"_s,
        u"NOCARTAO"_s,
        u"BANCOBENEFICIO"_s,
        u"OBSERVACAO"_s,
        u"CLIBLOQUEADO"_s,
    };
    return colunas;
}

int TFichaCadastralDao::ProximoCodFicha()
{
    // The numbers run over the whole table, not per customer: with 41 as the highest, the next is
    // 42. COALESCE turns the NULL of an empty table into 0, which gives 1. Deleting the highest
    // sheet frees its number for the next one.
    return db::PrimeiroValor(conexao_, u"SELECT COALESCE(MAX(CODFICHA), 0) + 1 FROM FICHACADASTRAL"_s).toInt();
}

void TFichaCadastralDao::InsereFicha(const QHash<QString, QVariant>& Ficha)
{
    // The names come from this class's list, the values are bound.
    QStringList nomes;
    QStringList parametros;
    db::ValoresSql valores;
    for (const QString& c : ColunasFicha()) {
        // A missing key gives an invalid value, so absent and null columns are treated alike and
        // left out of the statement. CODCLIENTE and CODFICHA are no exception: the caller must put
        // them in the map.
        const QVariant v = Ficha.value(c);
        if (!v.isValid() || v.isNull())
            continue;
        nomes << c;
        // Name and parameter are added together so that both lists keep the same order; the INSERT
        // pairs them by position.
        parametros << u":"_s + c;
        valores.append({c, v});
    }
    db::ExecutarSql(conexao_,
                    u"INSERT INTO FICHACADASTRAL ("_s + nomes.join(u", "_s) + u") VALUES ("_s +
                        parametros.join(u", "_s) + u")"_s,
                    valores);
}

void TFichaCadastralDao::AtualizaFicha(const QString& CodCliente, int CodFicha,
                                       const QHash<QString, QVariant>& Ficha)
{
    QStringList sets;
    db::ValoresSql valores;
    for (const QString& c : ColunasFicha()) {
        // The key columns are skipped so that an edit cannot move the sheet to another customer or
        // number. Testing for the key, not the value, lets a null through to clear its column.
        if (c == u"CODCLIENTE"_s || c == u"CODFICHA"_s || !Ficha.contains(c))
            continue;
        sets << c + u" = :"_s + c;
        valores.append({c, Ficha.value(c).isNull() ? QVariant() : Ficha.value(c)});
    }
    if (sets.isEmpty())
        return;
    // The key is bound under names that no column of the list has, which keeps it apart from the
    // SET parameters.
    valores.append({u"CHAVECLIENTE"_s, CodCliente});
    valores.append({u"CHAVEFICHA"_s, CodFicha});
    db::ExecutarSql(conexao_,
                    u"UPDATE FICHACADASTRAL SET "_s + sets.join(u", "_s) +
                        u" WHERE CODCLIENTE = :CHAVECLIENTE AND CODFICHA = :CHAVEFICHA"_s,
                    valores);
}

int TFichaCadastralDao::ExcluiFicha(const QString& CodCliente, int CodFicha)
{
    // A sheet that does not exist is no error: the answer is 0.
    return db::ExecutarSql(conexao_,
                           u"DELETE FROM FICHACADASTRAL WHERE CODCLIENTE = :CODCLIENTE AND CODFICHA = :CODFICHA"_s,
                           {{u"CODCLIENTE"_s, CodCliente}, {u"CODFICHA"_s, CodFicha}});
}
