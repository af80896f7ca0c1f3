/*
 * Starts one report call in the background and logs its failure. The checks, the database read and
 * the envelope are done on the calling thread; the task works on copies taken there and does not
 * touch Conexao.
 */
#include "rotinas/fabricante/servico_versoes.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/tarefas_segundo_plano.h"

#include <QUrl>

namespace servicoVersoes {

void iniciar(std::atomic<bool>& Enviado, TSQLConnection* Conexao, const QString& Metodo,
             const QList<QPair<QString, QString>>& Parametros, const char* Remetente)
{
    const QString endereco = instalacao::EnderecoServicoVersoes();
    if (endereco.isEmpty())
        return;
    const clienteSoap::TProxyParaLogin paraLogin = clienteSoap::lerParaLogin(Conexao);
    // Set only after lerParaLogin, so a read that raises leaves the flag clear for a later call.
    // The exchange lets just one of two simultaneous callers through, and a failed post does not
    // clear the flag.
    if (Enviado.exchange(true))
        return;
    const QByteArray corpo = clienteSoap::envelope(Namespace, Metodo, Parametros);
    // Remetente is captured as a bare pointer, so its text must outlive the task, as a string
    // literal does.
    segundoPlano::executar([=] {
        QString falha;
        try {
            const TRespostaHttp r = clienteSoap::postar(endereco, Acao, corpo, clienteSoap::proxyDe(paraLogin));
            if (r.Status == 0)
                falha = r.Erro;
            else if (r.Status < 200 || r.Status > 299)
                falha = QStringLiteral("código %1").arg(r.Status);
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        if (!falha.isEmpty()) {
            // The address is logged without its user, password or query.
            const QString servico =
                QUrl(endereco).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toString();
            GetLogArquivo()->Alerta(Remetente, QStringLiteral("%1 não enviado a %2: %3").arg(Metodo, servico, falha));
        }
    });
}

}  // namespace servicoVersoes
