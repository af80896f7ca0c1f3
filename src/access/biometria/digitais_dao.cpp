/*
 * Reads from CADUSUA, CLIENTE and FOTOCLIENTE what the fingerprint identification needs. Both list
 * queries accept rows with three filled templates and go through one helper that turns each row
 * into a candidate. They differ in what the candidate's Usuario and Senha carry: login and
 * password form for users, name and customer code for customers.
 */
#include "access/biometria/digitais_dao.h"

#include "core/db/sql_query.h"

namespace {

// Rows whose three templates hold something.
const QString kTresDigitais = QStringLiteral(
    "OCTET_LENGTH(DIGITAL1) > 0 AND OCTET_LENGTH(DIGITAL2) > 0 AND OCTET_LENGTH(DIGITAL3) > 0");

// The candidates of an open query: name and second text from the columns
// given, templates from DIGITAL1..3.
std::unique_ptr<TColecaoUsuarioBiometrico> candidatosDaConsulta(TSQLQuery& q, const QString& ColunaNome,
                                                                const QString& ColunaSenha)
{
    auto lista = std::make_unique<TColecaoUsuarioBiometrico>();
    for (q.First(); !q.Eof(); q.Next()) {
        auto c = std::make_unique<TUsuarioBiometrico>();
        c->Usuario = q.FieldByName(ColunaNome).AsString().trimmed();
        c->Senha = q.FieldByName(ColunaSenha).AsString().trimmed();
        // Each column keeps its own slot, because IdentificaUsuario compares DIGITAL1 with
        // Digital1 and so on; swapping two here would change which templates meet.
        c->DefineDigitais({q.FieldByName(QStringLiteral("DIGITAL1")).AsString(),
                           q.FieldByName(QStringLiteral("DIGITAL2")).AsString(),
                           q.FieldByName(QStringLiteral("DIGITAL3")).AsString()});
        lista->Adiciona(std::move(c));
    }
    q.Close();
    return lista;
}

}  // namespace

TDigitaisDao::TDigitaisDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColecaoUsuarioBiometrico> TDigitaisDao::UsuariosComDigitais(const QString& Exceto,
                                                                           bool SomenteGerentes) const
{
    TSQLQuery q(conexao_);
    // The :USUARIO condition is added just when Exceto is given, under the same test that sets the
    // parameter below; the two must change together.
    q.SQL() << QStringLiteral("SELECT USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3 FROM CADUSUA WHERE ") + kTresDigitais +
                   (Exceto.isEmpty() ? QString() : QStringLiteral(" AND USUARIO <> :USUARIO")) +
                   (SomenteGerentes ? QStringLiteral(" AND UPPER(GERENTE) = 'S'") : QString()) +
                   QStringLiteral(" ORDER BY USUARIO");
    if (!Exceto.isEmpty())
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Exceto);
    q.Open();
    return candidatosDaConsulta(q, QStringLiteral("USUARIO"), QStringLiteral("SENHA"));
}

std::unique_ptr<TColecaoUsuarioBiometrico> TDigitaisDao::ClientesComDigitais(OrdemClientes Ordem) const
{
    TSQLQuery q(conexao_);
    // The order counts beyond display: identification stops at the first match, so it decides who
    // wins if two customers match.
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3 FROM CLIENTE WHERE ") +
                   kTresDigitais + QStringLiteral(" ORDER BY ") +
                   (Ordem == OrdemClientes::Nome ? QStringLiteral("NOME") : QStringLiteral("CODCLIENTE"));
    q.Open();
    return candidatosDaConsulta(q, QStringLiteral("NOME"), QStringLiteral("CODCLIENTE"));
}

std::optional<QByteArray> TDigitaisDao::FotoCliente(const QString& CodCliente) const
{
    TSQLQuery q(conexao_);
    // A customer may have several photos: the first one stands for it.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 FOTO FROM FOTOCLIENTE WHERE CODCLIENTE = :CODCLIENTE ORDER BY SEQUENCIA");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    std::optional<QByteArray> foto;
    // No row leaves foto without a value; a row sets it, even when its bytes are empty.
    if (!q.Eof())
        foto = q.FieldByName(QStringLiteral("FOTO")).AsBytes();
    q.Close();
    return foto;
}
