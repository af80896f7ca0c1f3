/*
 * Looks up a form's training video address and returns it through URL.
 */
#include "core/interface/video_treinamento.h"

#include "core/interface/videos_treinamento_dao.h"

void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL)
{
    URL = TVideosTreinamentoDao::UrlDoForm(Conexao, NomeForm);
}
