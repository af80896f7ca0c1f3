#include "core/interface/apresentacao/video_treinamento.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/videos_treinamento_dao.h"
#include "core/interface/servicos_desktop.h"

#include <exception>

void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL)
{
    URL = TVideosTreinamentoDao::UrlDoForm(Conexao, NomeForm);
}

void AbrirVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm)
{
    try {
        QString url;
        PRetornaVideoTreinamento(Conexao, NomeForm, url);
        servicosDesktop::abrirUrl(url);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir a URL do vídeo\r") + MensagemDe(e));
    }
}
