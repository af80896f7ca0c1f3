/*
 * Answers which users may use a restricted field, either as a list of rows or as a yes or no for
 * one user. Both go through the base class's query helpers, but only the yes-or-no check rewrites
 * failures, adding the class name to their text.
 */
#include "params/gerais/camposhabilitadosusuario.h"

#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("CAMPOSHABILITADOSUSUARIO"))
{
}

std::unique_ptr<TColCamposhabilitadosusuario> TCamposhabilitadosusuarioDao::Lista(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColCamposhabilitadosusuario>();
    // The condition is passed as well as its text, because it carries the parameter values.
    if (AcrescentarConsulta(*lista, QStringLiteral("Select * From Camposhabilitadosusuario ") + Where.Texto, Where)
        == 0)
        return nullptr;
    return lista;
}

bool TCamposhabilitadosusuarioDao::UsuarioPermitido(int IdCadastroCamposRotina, const QString& Usuario)
{
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral(" Select Coalesce(Cph.Permitido,0) Permitido From Camposhabilitadosusuario Cph "
                           " Where Cph.Id_CadastroCamposRotina = :ID_CADASTROCAMPOSROTINA "
                           "   And Cph.Usuario = :USUARIO "),
            TCondicaoSQL({}, {{QStringLiteral("ID_CADASTROCAMPOSROTINA"), IdCadastroCamposRotina},
                              {QStringLiteral("USUARIO"), Usuario.toUpper()}}));
        q.Open();
        // IsEmpty is tested first, so the field is read only when there is a row. No row, 0 or 2
        // all give false.
        const bool permitido = !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITIDO")).AsInteger() == 1;
        q.Close();
        return permitido;
    } catch (const db::EDatabaseError& e) {
        // Raised as the same type, so that callers can still read the SQL code, server codes and
        // statement.
        throw db::EDatabaseError(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()), e.SqlCode(),
                                 e.GdsCodes(), e.Sql());
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        // A std::exception has no ClassName, so a fixed word takes its place: "x" becomes "x", a
        // carriage return and "Exception".
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
}
