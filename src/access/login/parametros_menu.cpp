/*
 * Decodes the launcher's command-line argument and searches /proc to tell whether the launcher is
 * running. AbertoPeloMenu combines both answers, and AbrirMenu turns the reasons for a refusal
 * into exceptions.
 */
#include "access/login/parametros_menu.h"

#include "core/funcoes/excecao.h"
#include "core/seguranca/criptografia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTituloMenu = QStringLiteral("Menu Movanta");

bool comecaComMarcador(const QString& Argumento)
{
    // The marker has 15 characters; the separator after it is not looked at.
    return Argumento.left(15) == QLatin1String(TParametrosMenu::Marcador);
}

void guardaNoPrimeiroVazio(TColParametros& P, const QString& Valor)
{
    if (Valor.isEmpty())
        return;
    // The order of this list is the order of the fields on the command line. A fifth value finds
    // no empty slot and is dropped.
    for (QString* slot : {&P.Usuario, &P.Senha, &P.CodEmpresa, &P.DataMovimento}) {
        if (slot->isEmpty()) {
            *slot = Valor;
            return;
        }
    }
}

// The executable paths a process is known by: the link to its program and
// the first word of its command line (either may be unreadable).
QStringList caminhosDoProcesso(const QString& Pasta)
{
    QStringList caminhos;
    // The link target is empty when the process has no program file or belongs to a user whose
    // links cannot be read.
    const QString exe = QFileInfo(Pasta + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty())
        caminhos << exe;
    QFile cmdline(Pasta + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray dados = cmdline.read(4096);
        // The kernel separates the words of a command line with null bytes, so the text before the
        // first one is the program as it was started.
        const QString primeiro = QString::fromLocal8Bit(dados.left(dados.indexOf('\0')));
        if (!primeiro.isEmpty())
            caminhos << primeiro;
    }
    return caminhos;
}

}  // namespace

void TParametrosMenu::LeParametros(const QString& Argumento, TColParametros& Parametros)
{
    // Emptied first, so that values from an earlier call do not survive an argument that is
    // refused.
    Parametros = TColParametros();
    if (!comecaComMarcador(Argumento) || Argumento.size() <= 16)
        return;
    QString campo;
    // Position 15 is the separator and the fields start at 16. In "ControleMovanta X;Y;" that
    // gives the fields X and Y; text after the last ";" is not stored.
    for (qsizetype i = 16; i < Argumento.size(); ++i) {
        const QChar c = Argumento.at(i);
        if (c != QLatin1Char(';')) {
            campo += c;
            continue;
        }
        guardaNoPrimeiroVazio(Parametros, FDescriptografa(campo));
        campo.clear();
    }
}

QString TParametrosMenu::ArgumentoPrograma()
{
    return QCoreApplication::arguments().value(1);
}

bool TParametrosMenu::AbertoPeloMenu()
{
    return ProcessoEmExecucao(QLatin1String(ExecutavelMenu)) && comecaComMarcador(ArgumentoPrograma());
}

bool TParametrosMenu::ProcessoEmExecucao(const QString& Nome)
{
    const QString procurado = Nome.toUpper();
    if (procurado.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList pastas = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pastas) {
        bool numero = false;
        // Process folders have purely numeric names; the other entries of /proc are skipped.
        pid.toLongLong(&numero);
        if (!numero)
            continue;
        for (const QString& caminho : caminhosDoProcesso(proc.filePath(pid))) {
            // Nome may be a bare file name or a full path, so each known path is compared both
            // ways.
            if (caminho.toUpper() == procurado || QFileInfo(caminho).fileName().toUpper() == procurado)
                return true;
        }
    }
    return false;
}

void TParametrosMenu::AbrirMenu(bool UsuarioTrocado)
{
    // Needs the launcher running as well as the marker, whereas the next check looks at the marker
    // alone. The order decides which text the user sees.
    if (UsuarioTrocado && AbertoPeloMenu())
        throw Exception(QStringLiteral("O Menu Movanta não pode ser aberto pois o usuário foi trocado."));
    if (!comecaComMarcador(ArgumentoPrograma()))
        throw Exception(QStringLiteral("Este módulo não foi aberto pelo Menu Movanta."));
    // No window of another program can be found or raised from here: the
    // launcher's window counts as absent.
    if (!TrazJanelaFrente(kTituloMenu))
        throw Exception(QStringLiteral("O Menu Movanta não está sendo executado."));
}

bool TParametrosMenu::TrazJanelaFrente(const QString& TituloJanela)
{
    Q_UNUSED(TituloJanela);
    return false;
}
