#include "params/camposhabilitadosusuario.h"

#include "core/db/erro_banco.h"
#include "core/db/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

std::unique_ptr<TColCamposhabilitadosusuario> TCamposhabilitadosusuarioDao::Lista(const TCondicaoSQL& Where)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" Select * From Camposhabilitadosusuario ");
    linhaParametros::AcrescentarCondicao(q, Where);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColCamposhabilitadosusuario>();
    while (!q.Eof()) {
        auto linha = std::make_unique<TCamposhabilitadosusuario>();
        linhaParametros::LerModelo(q, linha.get());
        lista->Add(linha.release());
        q.Next();
    }
    q.Close();
    return lista;
}

bool TCamposhabilitadosusuarioDao::UsuarioPermitido(int IdCadastroCamposRotina, const QString& Usuario)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(" Select Coalesce(Cph.Permitido,0) Permitido From Camposhabilitadosusuario Cph ")
                << QStringLiteral(" Where Cph.Id_CadastroCamposRotina = :ID_CADASTROCAMPOSROTINA ")
                << QStringLiteral("   And Cph.Usuario = :USUARIO ");
        q.ParamByName(QStringLiteral("ID_CADASTROCAMPOSROTINA")).SetAsInteger(IdCadastroCamposRotina);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario.toUpper());
        q.Open();
        const bool permitido = !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITIDO")).AsInteger() == 1;
        q.Close();
        return permitido;
    } catch (const db::EDatabaseError& e) {
        throw db::EDatabaseError(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()), e.SqlCode(),
                                 e.GdsCodes(), e.Sql());
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
}
