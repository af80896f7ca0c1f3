#include "shell/inicio/troca_executavel.h"

#include "shell/inicio/versoescab_dao.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace trocaExecutavel {

namespace {

bool iniciarPadrao(const QString& Programa)
{
    return QProcess::startDetached(Programa, {}, QFileInfo(Programa).absolutePath());
}

const Registro<Iniciador>::Valor& iniciador()
{
    return Registro<Iniciador>::atual();
}

}  // namespace

bool iniciarPrograma(const QString& Programa)
{
    return iniciador() ? iniciador()(Programa) : iniciarPadrao(Programa);
}

}  // namespace trocaExecutavel

namespace {

// Times of the two files are compared to the second: shares and local disks
// keep different fractions.
QDateTime gravacao(const QString& arquivo)
{
    QDateTime momento = QFileInfo(arquivo).lastModified();
    const QTime hora = momento.time();
    momento.setTime(QTime(hora.hour(), hora.minute(), hora.second()));
    return momento;
}

bool retornoPermitido()
{
    // The program has no main window yet: its parameters are read on the
    // connection the start-up checks use.
    const QDateTime liberacao = TParametrosBO::NovaInstancia(TConexao::getInstancia()->GetConexao())
                                    ->BuscaParaDiv(QStringLiteral("DATADOWNGRADE"))
                                    ->GetCampoDate();
    if (!liberacao.isValid() || datas::ehDataZero(liberacao))
        return false;
    return qAbs(liberacao.date().daysTo(relogio::hoje())) <= 2;
}

// Puts the kept executable back after a failed copy. An empty answer means
// it is back in place.
QString restaurar(const QString& executavel, const QString& copiaSeguranca)
{
    if (QFile::exists(executavel))
        QFile::remove(executavel);
    if (QFile::rename(copiaSeguranca, executavel) || QFile::copy(copiaSeguranca, executavel))
        return {};
    return QStringLiteral("\rNão foi possível devolver o executável guardado em %1 ao seu lugar.").arg(copiaSeguranca);
}

void avisarFalha(const QString& motivo)
{
    TMessageUtil::MostrarErro(QStringLiteral("Não foi possível instalar a nova versão do sistema.\r") + motivo
                              + QStringLiteral("\rO sistema será iniciado na versão atual."));
}

}  // namespace

QString BuscaCaminhoVersoes()
{
    QString resultado;
    // A database that cannot be opened is the connection's failure, reported
    // as such to the start-up, not a failure to find the versions folder.
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        if (!TVersoescabDao::ExisteTabela(conexao))
            return resultado;
        if (TVersoescabDao::ColunasCaminhoVersoes(conexao) != 2)
            return resultado;
        QString caminho;
        int valido = -1;
        if (!TVersoescabDao::CaminhoVersoes(conexao, caminho, valido))
            return resultado;
        if (valido == 1)
            resultado = caminho;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao buscar caminho de novas versões: ") + MensagemDe(e));
        return {};
    }
    return resultado;
}

bool FAtualizaExecutavel(const QString& Executavel)
{
    const QString pastaGravada = BuscaCaminhoVersoes();
    if (pastaGravada.isEmpty())
        return false;
    // The folder comes from the shared database: this installation runs what
    // it holds only when its own settings name the folder.
    const QString pastaVersoes = caminhos::caminhoMapeado(pastaGravada);
    if (pastaVersoes.isEmpty()) {
        GetLogArquivo()->Alerta("TTrocaExecutavel",
                                QStringLiteral("A pasta de versões %1 não está mapeada na seção [Caminhos] de %2: "
                                               "a nova versão do sistema não foi procurada.")
                                    .arg(pastaGravada, QFileInfo(instalacao::arquivo()).fileName()));
        return false;
    }

    const QFileInfo executavel(Executavel);
    const QString pastaAntigas = executavel.absolutePath() + QStringLiteral("/VERSOES_OLD");
    QDir().mkpath(pastaAntigas);

    const QString candidato = QDir(pastaVersoes).filePath(executavel.fileName());
    if (!QFileInfo::exists(candidato))
        return false;

    const QDateTime momentoCandidato = gravacao(candidato);
    const QDateTime momentoExecutavel = gravacao(Executavel);
    if (momentoCandidato == momentoExecutavel)
        return false;
    if (momentoCandidato < momentoExecutavel && !retornoPermitido())
        return false;

    // The running image may be renamed, not overwritten: it moves aside and
    // the candidate is copied into the freed path.
    const QString copiaSeguranca = pastaAntigas + QStringLiteral("/OLD-") + executavel.fileName();
    if (QFileInfo::exists(copiaSeguranca) && !QFileInfo(copiaSeguranca).isDir())
        QFile::remove(copiaSeguranca);
    const QFile::Permissions permissoesAtuais = QFile::permissions(Executavel);
    if (!QFile::rename(Executavel, copiaSeguranca)) {
        avisarFalha(QStringLiteral("Não foi possível mover o executável em uso para %1.").arg(copiaSeguranca));
        return false;
    }

    QString motivo;
    if (!QFile::copy(candidato, Executavel)) {
        motivo = QStringLiteral("Não foi possível copiar %1 para %2.").arg(candidato, Executavel);
    } else {
        // The copy keeps the candidate's time, so the copy started next finds
        // both equal and does not swap again; it keeps the right to run too.
        const QFile::Permissions execucao =
            permissoesAtuais & (QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
        QFile copia(Executavel);
        if (!copia.setPermissions(QFile::permissions(candidato) | execucao) || !copia.open(QIODevice::ReadWrite)
            || !copia.setFileTime(QFileInfo(candidato).lastModified(), QFileDevice::FileModificationTime))
            motivo = QStringLiteral("Não foi possível ajustar a data e as permissões de %1.").arg(Executavel);
    }
    if (!motivo.isEmpty()) {
        avisarFalha(motivo + restaurar(Executavel, copiaSeguranca));
        return false;
    }
    return true;
}

bool TrocarExecutavelNaPartida()
{
    // Taken now: after the rename the running image's own link names the
    // kept copy.
    const QString executavel = plataforma::caminhoExecutavel();
    if (!FAtualizaExecutavel(executavel))
        return false;
    if (!trocaExecutavel::iniciarPrograma(executavel)) {
        TMessageUtil::MostrarErro(
            QStringLiteral("A nova versão do sistema foi instalada, mas não foi possível iniciá-la: %1").arg(executavel));
        return false;
    }
    return true;
}
