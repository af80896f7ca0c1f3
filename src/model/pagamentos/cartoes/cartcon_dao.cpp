/*
 * Loads CARTCON rows together with their branch rates, and also renames rows and inserts imported
 * ones. The full read goes through the model mapping and then asks a second DAO for the rates,
 * while the short lookups and the writes each use a query of their own. No transaction is started
 * or ended here, so the writes stand or fall with the caller's.
 */
#include "model/pagamentos/cartoes/cartcon_dao.h"

#include "core/db/sql_query.h"
#include "model/pagamentos/cartoes/cartconcompl_dao.h"

namespace {

// The columns the register is read with; the two it does not use (the POS
// card mark and the digital wallet) are left out.
const char* const kSelecaoCartcon =
    "SELECT CODIGO, TIPO, NOME, PERCDESC, TELEFONE, CONTATO, CODCLIENTE, OBSERVACAO, CODPRAZO, DIAVENCIMENTO, "
    "CREDAUTO, CODBANCO, CODAGEN, CONTA, OUTRASTXS, VLRCOMPROVANTE, CONTACXA, TAXADEFL, BANDEIRA, CENTROCUSTO, "
    "DIASCOMPENSACAO, CONTACXARETENCAO, NUMEROPARCELAS, INDICE, DESATIVADO, CARTAODEBITO, TAXAMENSALANTECIP, "
    "TIPOCARTAO, IMPORTADOPORTOSEGURO, VERSION, COD_CONV_JAVA, COD_CONV_PLANO_JAVA, COD_FILIAL_JAVA, "
    "ID_FILIAL_JAVA, TIPOBANDEIRA, TIPO_JAVA, FORMAPAGAMENTOECOM, NUMEROPARCELAECOM, MODELOCARTAO, TIPOCONVENIO, "
    "CONTACXAANTECIPACAO, REVISAR, IDOPERADORA, INTEGRA_SMART_TEF FROM CARTCON WHERE CODIGO = :CODIGO";

}  // namespace

TCartconDao::TCartconDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CARTCON"), {QStringLiteral("CODIGO")})
{
}

// Defined here because the header only forward-declares TCartconcomplDao, and the unique_ptr that
// holds it needs the complete type to destroy it.
TCartconDao::~TCartconDao() = default;

std::unique_ptr<TCartcon> TCartconDao::RetornarCartcon(const QString& Codigo)
{
    std::unique_ptr<TCartcon> cartcon;
    // CODIGO is the key, so the callback takes the first row and returns false to end the walk.
    // Without a row the pointer stays null and the rates are not looked up.
    Percorrer(Consulta(QString::fromLatin1(kSelecaoCartcon), TCondicaoSQL({}, {{QStringLiteral("CODIGO"), Codigo}})),
              db::ColunaAusente::ExigirTodas, [&](const db::TLeitorModelo& l) {
                  cartcon.reset(l.Novo<TCartcon>());
                  return false;
              });
    if (cartcon)
        cartcon->SetColCartconcompl(RetornarComplementos(cartcon->GetCodigo()));
    return cartcon;
}

// The rates DAO is created on first use and then reused. Its nullptr for a code without rates
// becomes an empty list here, so callers can go through the result without a null check.
std::unique_ptr<TColCartconcompl> TCartconDao::RetornarComplementos(const QString& Codigo)
{
    if (!complementos_)
        complementos_ = std::make_unique<TCartconcomplDao>(Conexao());
    std::unique_ptr<TColCartconcompl> lista = complementos_->RetornarLista(Codigo);
    return lista ? std::move(lista) : std::make_unique<TColCartconcompl>();
}

// There is no ORDER BY, so when several rows match, the server decides which one comes first. The
// number of instalments is bound as text and left to the database to convert.
QString TCartconDao::CodigoPorParcelasETipo(const QString& NumeroParcelas, const QString& TipoCartao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODIGO FROM CARTCON WHERE NUMEROPARCELAS = :P AND TIPOCARTAO = :T");
    q.ParamByName(QStringLiteral("P")).SetAsString(NumeroParcelas);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoCartao);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// A code that does not exist updates no row and raises nothing.
void TCartconDao::AtualizaNome(const QString& Codigo, const QString& Nome)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE CARTCON SET NOME = :N WHERE CODIGO = :C");
    q.ParamByName(QStringLiteral("N")).SetAsString(Nome);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codigo);
    q.ExecSQL();
}

QString TCartconDao::SqlMaiorCodigo()
{
    return QStringLiteral("SELECT MAX(CODIGO) FROM CARTCON");
}

// The model holds the code as text, and a text maximum compares character by character: "99" ranks
// above "100". The result is the highest number only among codes of equal length.
QString TCartconDao::MaiorCodigo()
{
    TSQLQuery q(Conexao());
    q.SQL() << SqlMaiorCodigo();
    // MAX returns one row even from an empty table, so the field is read without testing for the
    // end.
    q.Open();
    const QString maior = q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

// Columns not named in the insert take the table's defaults, not those of the model, so the card
// model is not set to -1 here. The caller supplies the code; none is generated.
void TCartconDao::InsereImportado(const QString& Codigo, const QString& Nome, int Bandeira, int NumeroParcelas,
                                  const QString& TipoCartao, const QString& CartaoDebito)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA, NUMEROPARCELAS, TIPOCARTAO, "
                              "CARTAODEBITO, IMPORTADOPORTOSEGURO) VALUES (:C, '1', :N, :B, :P, :T, :D, 'S')");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codigo);
    q.ParamByName(QStringLiteral("N")).SetAsString(Nome);
    q.ParamByName(QStringLiteral("B")).SetAsInteger(Bandeira);
    q.ParamByName(QStringLiteral("P")).SetAsInteger(NumeroParcelas);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoCartao);
    q.ParamByName(QStringLiteral("D")).SetAsString(CartaoDebito);
    q.ExecSQL();
}
