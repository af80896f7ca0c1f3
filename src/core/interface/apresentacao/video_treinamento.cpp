#include "core/interface/apresentacao/video_treinamento.h"

#include "core/interface/apresentacao/videos_treinamento_dao.h"

void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL)
{
    URL = TVideosTreinamentoDao::UrlDoForm(Conexao, NomeForm);
}
