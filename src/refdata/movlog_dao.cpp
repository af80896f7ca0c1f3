/*
 * Writes journal rows with their texts cut to fixed lengths and reads one back by condition. Only
 * the insert wraps its errors in a message of its own.
 */
#include "refdata/movlog_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

TMovlogDao::TMovlogDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("MOVLOG")) {}

bool TMovlogDao::Insere(const TMovlog& Log)
{
    try {
        // The cuts go into a copy, so the caller's Log keeps its full texts. left() returns a text
        // within the limit unchanged.
        TMovlog linha;
        linha.SetNometab(Log.GetNometab().left(30));
        linha.SetChave(Log.GetChave().left(50));
        linha.SetAcao(Log.GetAcao().left(20));
        linha.SetUsuario(Log.GetUsuario().left(10));
        linha.SetData(Log.GetData());
        linha.SetHora(Log.GetHora().left(8));
        linha.SetSistema(Log.GetSistema().left(3));
        linha.SetObservacao(Log.GetObservacao().left(250));
        InserirModelo(&linha);
        // Failure is raised and not returned, so the result is true whenever there is one.
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovlogDao.\rMotivo: ") + MensagemDe(e));
    }
}

std::unique_ptr<TMovlog> TMovlogDao::Busca(const TCondicaoSQL& Filtro)
{
    return Primeiro(Filtro);
}
