#include "sales/tef/tef_discado.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/texto/formato_br.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"
#include "sales/tef/funcoes_tef.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The managers' own folders, by kind.
QString pastaDoTipo(int Bandeira, const QString& Sub)
{
    static const QStringList raizes{u"C:\\TEF_DIAL\\"_s, u"C:\\TEF_DISC\\"_s, u"C:\\HIPERTEF\\"_s};
    if (Bandeira < 1 || Bandeira > 3)
        return {};
    QString local = caminhos::caminhoMapeado(raizes[Bandeira - 1] + Sub);
    if (local.isEmpty())
        return {};
    if (!local.endsWith(u'/'))
        local += u'/';
    return local;
}

QString noTipo(int Bandeira, const QString& Sub, const QString& Arquivo)
{
    const QString pasta = pastaDoTipo(Bandeira, Sub);
    return pasta.isEmpty() ? QString() : pasta + Arquivo;
}

QString arquivoStaging()
{
    return plataforma::pastaPrograma() + u"INTPOS.001"_s;
}

// The value of an exchange line: everything from its 11th character on.
QString valorLinha(const QString& Linha)
{
    return Linha.mid(10);
}

// The text of a receipt line: between the quotes when the line ends in one,
// else everything after "= ".
QString textoComprovante(const QString& Linha)
{
    const qsizetype igual = Linha.indexOf(u"= "_s);
    const QString resto = igual < 0 ? QString() : Linha.mid(igual + 2);
    const qsizetype fim = Linha.trimmed().isEmpty() ? -1 : Linha.lastIndexOf(Linha.trimmed().back());
    if (fim >= 0 && Linha.at(fim) == u'"') {
        const qsizetype aspa = Linha.indexOf(u'"', igual < 0 ? 0 : igual + 2);
        if (aspa >= 0 && aspa < fim)
            return Linha.mid(aspa + 1, fim - aspa - 1);
    }
    return resto;
}

// Identifications are compared as numbers; a text that is not one as text.
bool mesmaIdentificacao(const QString& A, const QString& B)
{
    bool okA = false;
    bool okB = false;
    const qlonglong a = A.trimmed().toLongLong(&okA);
    const qlonglong b = B.trimmed().toLongLong(&okB);
    return okA && okB ? a == b : A.trimmed() == B.trimmed();
}

// The identification that settles or cancels another: one more, as a 32-bit
// integer, in 10 digits.
QString proximaIdentificacao(const QString& Identificacao)
{
    const auto atual = static_cast<quint32>(static_cast<qint32>(Identificacao.trimmed().toLongLong()));
    return QString::number(static_cast<qint32>(atual + 1u)).rightJustified(10, u'0');
}

QStringList lerLinhas(const QString& Caminho)
{
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(arquivo.errorString() + u": "_s + Caminho);
    QStringList linhas = plataforma::win1252::decodificar(arquivo.readAll()).split(QRegularExpression(u"\r?\n"_s));
    while (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

}  // namespace

TTefDiscado::TTefDiscado() : TTefDiscado(TTempos{}) {}

TTefDiscado::TTefDiscado(const TTempos& Tempos) : tempos_(Tempos) {}

QString TTefDiscado::ArquivoRequisicao(int Bandeira)
{
    return noTipo(Bandeira, u"REQ"_s, u"INTPOS.001"_s);
}

QString TTefDiscado::ArquivoResposta(int Bandeira)
{
    return noTipo(Bandeira, u"RESP"_s, u"INTPOS.001"_s);
}

QString TTefDiscado::ArquivoStatus(int Bandeira)
{
    return noTipo(Bandeira, u"RESP"_s, u"INTPOS.STS"_s);
}

QString TTefDiscado::ArquivoMarcador()
{
    return plataforma::pastaPrograma() + u"TEF_QVD.TXT"_s;
}

QString TTefDiscado::ArquivoBackup(int Bandeira)
{
    return plataforma::pastaPrograma() + u"BKPTEF/INTPOS_BACKUP."_s + QString::number(Bandeira);
}

QString TTefDiscado::PerguntaAguardar()
{
    return u"O Gerenciador Padrão não respondeu. Deseja continuar aguardando?"_s;
}

// --- files

bool TTefDiscado::existe(const QString& Caminho)
{
    const bool ha = !Caminho.isEmpty() && QFile::exists(Caminho);
    PGravaLogTef(u"Arquivo "_s + Caminho + (ha ? u" encontrado."_s : u" não encontrado."_s));
    return ha;
}

void TTefDiscado::apaga(const QString& Caminho)
{
    if (!existe(Caminho))
        return;
    PGravaLogTef(u"Apagando arquivo "_s + Caminho);
    errno = 0;
    const bool apagou = QFile::remove(Caminho);
    PGravaLogTef(u"Retorno da função Delete File = "_s + QString::number(apagou ? 0 : errno));
    if (apagou)
        PGravaLogTef(u"Arquivo "_s + Caminho + u" apagado com sucesso."_s);
}

bool TTefDiscado::copia(const QString& De, const QString& Para)
{
    PGravaLogTef(u"Copiando arquivo "_s + De + u" para "_s + Para);
    if (Para.isEmpty())
        return false;
    if (QFile::exists(Para))
        QFile::remove(Para);
    return QFile::copy(De, Para);
}

void TTefDiscado::criaMarcador()
{
    QFile marcador(ArquivoMarcador());
    if (!marcador.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(marcador.errorString() + u": "_s + marcador.fileName());
}

void TTefDiscado::gravaEmDisco(const QString& Caminho)
{
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return;
    arquivo.flush();
    ::fsync(arquivo.handle());
}

void TTefDiscado::pausa(int Ms)
{
    QEventLoop espera;
    QTimer::singleShot(Ms, &espera, &QEventLoop::quit);
    espera.exec();
}

// --- the exchange

void TTefDiscado::PCopiaRequisicao(const QString& Staging, const QString& Requisicao, int Bandeira)
{
    apaga(ArquivoStatus(Bandeira));
    copia(Staging, Requisicao);
}

void TTefDiscado::enviar(const QStringList& Linhas, int Bandeira, const QString& Copia)
{
    const QString staging = arquivoStaging();
    {
        QFile arquivo(staging);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(arquivo.errorString() + u": "_s + staging);
        arquivo.write(plataforma::win1252::codificarComPerda(Linhas.join(u"\r\n"_s) + u"\r\n"_s));
    }
    if (!Copia.isEmpty())
        copia(staging, Copia);
    PCopiaRequisicao(staging, ArquivoRequisicao(Bandeira), Bandeira);
    apaga(staging);
}

bool TTefDiscado::FAguardaStatus(int Bandeira)
{
    PGravaLogTef(u"Iniciando função de Vericação do Gerenciador Padrão."_s);
    const QString status = ArquivoStatus(Bandeira);
    PGravaLogTef(u"Realizando "_s + QString::number(tempos_.TentativasStatus) + u" tentativas para verificar se o arquivo "_s
                 + status + u" existe."_s);
    for (int i = 0; i < tempos_.TentativasStatus; ++i) {
        if (existe(status)) {
            MensagemOperador = u"Gerenciador Ativo"_s;
            apaga(status);
            return true;
        }
        pausa(tempos_.PausaMs);
    }
    MensagemOperador = u"Gerenciador não está ativo"_s;
    return false;
}

bool TTefDiscado::FGerenciadorAtivo(int Bandeira)
{
    PGravaLogTef(u"Iniciando função para Verificar se o Gerenciador Padrão está Ativo."_s);
    if (ArquivoRequisicao(Bandeira).isEmpty()) {
        MensagemOperador = u"Gerenciador não está ativo"_s;
        return false;
    }
    enviar({u"000-000 = ATV"_s, u"001-000 = "_s + relogio::agora().toString(u"hhmmss"_s), u"999-999 = 0"_s}, Bandeira);
    MensagemOperador.clear();
    Comprovante.clear();
    ComprovanteLoja.clear();
    return FAguardaStatus(Bandeira);
}

bool TTefDiscado::aguardaGerenciador(int Bandeira)
{
    QCoreApplication::processEvents();
    while (!FGerenciadorAtivo(Bandeira)) {
        FMensagem(u"Gerenciador padrão não está ativo"_s, mtTefErro, BotoesTefOk, 0);
        if (FMensagem(PerguntaAguardar(), mtTefConfirmacao, BotoesTefSimNao, 0) != RespostaTefSim)
            return false;
    }
    return true;
}

void TTefDiscado::limpaResultados()
{
    MensagemOperador.clear();
    Comprovante.clear();
    ComprovanteLoja.clear();
    Identificacao.clear();
    Cupom.clear();
    NomeRede.clear();
    NumeroDocumento.clear();
    HoraTransacao.clear();
    Finalizacao.clear();
    CodigoAutorizacao.clear();
    Valor = 0;
    StatusTransacao = 9;
}

void TTefDiscado::aplicaLinha(const QString& Linha, const QStringList& Linhas, qsizetype& Indice, bool& Aprovado)
{
    const QString campo = Linha.left(7);
    const QString valor = valorLinha(Linha);
    // n lines of a receipt block, those of the block's field going into the
    // lists given.
    const auto leBloco = [&](int Quantos, const QString& Prefixo, QStringList& A, QStringList& B) {
        for (int j = 0; j < Quantos && Indice + 1 < Linhas.size(); ++j) {
            const QString linha = Linhas[++Indice];
            PGravaLogTef(u"Lendo linha TEF: "_s + linha);
            if (linha.startsWith(Prefixo)) {
                A << textoComprovante(linha);
                B << textoComprovante(linha);
            }
        }
    };
    if (campo == u"002-000"_s)
        Cupom = valor;
    else if (campo == u"003-000"_s) {
        if (!valor.contains(u','))
            Valor = (u"0"_s + valor.trimmed()).toDouble() / 100;
        else
            Valor = formatoBR::lerNumero(valor.trimmed()).value_or(0);
    } else if (campo == u"009-000"_s) {
        bool ok = false;
        StatusTransacao = valor.trimmed().toInt(&ok);
        if (!ok)
            StatusTransacao = 9;
        Aprovado = ok && StatusTransacao == 0;
    } else if (campo == u"010-000"_s)
        NomeRede = valor;
    else if (campo == u"012-000"_s)
        NumeroDocumento = valor;
    else if (campo == u"013-000"_s)
        CodigoAutorizacao = Linha.mid(10, 6);
    else if (campo == u"022-000"_s) {
        DataTransacao = QDate::fromString(valor.trimmed(), u"ddMMyyyy"_s);
        if (!DataTransacao.isValid())
            DataTransacao = relogio::hoje();
    } else if (campo == u"023-000"_s) {
        const QString h = valor.trimmed();
        HoraTransacao = h.mid(0, 2) + u':' + h.mid(2, 2) + u':' + h.mid(4, 2);
    } else if (campo == u"027-000"_s)
        Finalizacao = valor;
    else if (campo == u"030-000"_s)
        MensagemOperador = valor;
    else if (Linha.startsWith(u"028"_s)) {
        const int n = valor.trimmed().toInt();
        if (n > 0)
            leBloco(n, u"029"_s, Comprovante, ComprovanteLoja);
    } else if (Linha.startsWith(u"712"_s)) {
        const int n = valor.trimmed().toInt();
        if (n != 0) {
            Comprovante.clear();
            ViaCliente.clear();
        }
        if (n > 0)
            leBloco(n, u"713"_s, Comprovante, ViaCliente);
    } else if (Linha.startsWith(u"714"_s)) {
        const int n = valor.trimmed().toInt();
        if (n != 0) {
            ComprovanteLoja.clear();
            ViaLoja.clear();
        }
        if (n > 0)
            leBloco(n, u"715"_s, ComprovanteLoja, ViaLoja);
    }
}

bool TTefDiscado::FLeResposta(int Bandeira, QString Identificacao_)
{
    limpaResultados();
    const QString pedida = Identificacao_.trimmed();
    if (Bandeira == -1) {
        if (!FRestauraBackup(Bandeira))
            Bandeira = FLocalizaResposta();
        if (Bandeira == -1) {
            PGravaLogTef(u"Arquivo de BackUp não encontrado."_s);
            return false;
        }
        if (!existe(ArquivoResposta(Bandeira)))
            return false;
    }
    const QString resposta = ArquivoResposta(Bandeira);
    if (resposta.isEmpty())
        return false;
    QElapsedTimer espera;
    espera.start();
    bool aprovado = false;
    for (;;) {
        if (!existe(resposta)) {
            QCoreApplication::processEvents();
            // The manager may take long (the customer at the PIN pad): past
            // the wait the operator chooses to wait on or to give up.
            if (espera.elapsed() >= tempos_.EsperaRespostaMs) {
                if (FMensagem(PerguntaAguardar(), mtTefConfirmacao, BotoesTefSimNao, 0) != RespostaTefSim)
                    return false;
                espera.restart();
            }
            pausa(tempos_.PausaMs);
            continue;
        }
        pausa(tempos_.PausaMs);
        if (!QFile::exists(resposta))
            continue;
        const QStringList linhas = lerLinhas(resposta);
        limpaResultados();
        aprovado = false;
        bool lida = false;
        bool outra = false;
        for (qsizetype i = 0; i < linhas.size() && !outra; ++i) {
            const QString& linha = linhas[i];
            PGravaLogTef(u"Lendo linha TEF: "_s + linha);
            if (!linha.startsWith(u"001"_s)) {
                aplicaLinha(linha, linhas, i, aprovado);
                continue;
            }
            Identificacao = valorLinha(linha).trimmed();
            const QString comparacao = u"vIdentificacao = "_s + Identificacao + u" e cIdentificacao = "_s + pedida;
            if (!pedida.isEmpty() && !mesmaIdentificacao(Identificacao, pedida)) {
                PGravaLogTef(u"Campos não são idênticos. "_s + comparacao);
                outra = true;
                continue;
            }
            PGravaLogTef(u"Campos idênticos. "_s + comparacao);
            PCopiaBackup(Bandeira);
            lida = true;
        }
        // An answer with no identification is ours only when none is awaited.
        if (!outra && (lida || pedida.isEmpty()))
            break;
        apaga(resposta);
        pausa(tempos_.PausaMs);
    }
    QCoreApplication::processEvents();
    return aprovado;
}

// --- backups

void TTefDiscado::PCopiaBackup(int Bandeira)
{
    QDir().mkpath(plataforma::pastaPrograma() + u"BKPTEF"_s);
    if (copia(ArquivoResposta(Bandeira), ArquivoBackup(Bandeira)))
        gravaEmDisco(ArquivoBackup(Bandeira));
}

bool TTefDiscado::FRestauraBackup(int& Bandeira)
{
    PGravaLogTef(u"Iniciando procedimento para Restauração do BackUp."_s);
    for (int tipo = 1; tipo <= 3; ++tipo) {
        if (!existe(ArquivoBackup(tipo)))
            continue;
        const QString resposta = ArquivoResposta(tipo);
        apaga(resposta);
        if (copia(ArquivoBackup(tipo), resposta))
            gravaEmDisco(resposta);
        Bandeira = tipo;
        return true;
    }
    return false;
}

int TTefDiscado::FLocalizaResposta()
{
    for (int tipo = 1; tipo <= 3; ++tipo) {
        const QString resposta = ArquivoResposta(tipo);
        if (!resposta.isEmpty() && QFile::exists(resposta))
            return tipo;
    }
    return -1;
}

void TTefDiscado::PApagaBackup()
{
    PGravaLogTef(u"Início do Procedimento de Exclusão do BackUp."_s);
    for (int tipo = 1; tipo <= 3; ++tipo)
        apaga(ArquivoBackup(tipo));
}

// --- the commands

bool TTefDiscado::FVerificaTransacaoPendente()
{
    PGravaLogTef(u"Início da função de Verificação de Transação Pendente."_s);
    if (existe(ArquivoMarcador())) {
        PGravaLogTef(u"Transação Pendende. Iniciando a função de Montagem do Relatório Gerencial."_s);
        if (FLeResposta(-1, {}))
            return true;
        apaga(ArquivoMarcador());
        return false;
    }
    MensagemOperador = u"Não Existe Transação Pendente"_s;
    PApagaBackup();
    Comprovante.clear();
    ComprovanteLoja.clear();
    return false;
}

bool TTefDiscado::FRealizaTransacao(int Bandeira, QString Identificacao_, QString Cupom_, double Valor_)
{
    PGravaLogTef(u"Início da função de Realização de Transação."_s);
    // The manager may not have taken an earlier request yet.
    const QString requisicao = ArquivoRequisicao(Bandeira);
    for (int i = 0; i < tempos_.TentativasStatus && !requisicao.isEmpty() && QFile::exists(requisicao); ++i)
        pausa(tempos_.PausaMs);
    if (Identificacao_.trimmed().isEmpty())
        return false;
    if (FVerificaTransacaoPendente())
        return false;
    QCoreApplication::processEvents();
    if (!FGerenciadorAtivo(Bandeira)) {
        FMensagem(u"TEF não está ativo"_s, mtTefErro, BotoesTefOk, 0);
        return false;
    }
    criaMarcador();
    apaga(ArquivoResposta(Bandeira));
    const int centavos = FArredonda(Valor_ * 100);
    const QString valor = Valor_ >= 1.00 ? QString::number(centavos) : QString::number(centavos).rightJustified(3, u'0');
    PGravaLogTef(u"Gerando conteúdo do arquivo INTPOS.001  cIdentificacao: "_s + Identificacao_.trimmed()
                 + u" cNumeroCupom: "_s + Cupom_.trimmed() + u" MValorPagar:"_s + valor);
    // The third manager also takes a copy of a sale in its link folder.
    QString copiaHiper;
    if (Bandeira == 3) {
        const QString pasta = caminhos::caminhoMapeado(u"C:\\HiperTEF\\HiperLink\\1\\Req"_s);
        if (!pasta.isEmpty() && QDir().mkpath(pasta))
            copiaHiper = pasta + u"/INTPOS.001"_s;
    }
    enviar({u"000-000 = CRT"_s, u"001-000 = "_s + Identificacao_.trimmed(), u"002-000 = "_s + Cupom_.trimmed(),
            u"003-000 = "_s + valor, u"999-999 = 0"_s},
           Bandeira, copiaHiper);
    const bool aprovada = FAguardaStatus(Bandeira) && FLeResposta(Bandeira, Identificacao_);
    PMensagemOperador(MensagemOperador, u"CRT"_s, false);
    if (!aprovada) {
        PGravaLogTef(u"Transação não foi aprovada."_s);
        apaga(ArquivoMarcador());
        return false;
    }
    // The marker stays until the transaction is confirmed or not.
    PGravaLogTef(u"Transação foi aprovada."_s);
    return true;
}

QStringList TTefDiscado::montaConfirmacao(const QString& Comando, int Bandeira)
{
    const bool cnf = Comando == u"CNF"_s;
    const QStringList copiados = cnf ? QStringList{u"002"_s, u"010"_s, u"012"_s, u"027"_s}
                                     : QStringList{u"010"_s, u"012"_s, u"027"_s};
    QStringList pedido{u"000-000 = "_s + Comando};
    QString fim = u"999-999 = 0"_s;
    for (const QString& linha : lerLinhas(ArquivoResposta(Bandeira))) {
        const QString campo = linha.left(3);
        if (campo == u"001"_s)
            pedido << u"001-000 = "_s + proximaIdentificacao(valorLinha(linha));
        else if (copiados.contains(campo))
            pedido << linha;
        else if (campo == u"999"_s)
            fim = linha;
        else if (!cnf && campo == u"028"_s && valorLinha(linha).trimmed().toInt() == 0)
            return {};
    }
    pedido << fim;
    return pedido;
}

bool TTefDiscado::FConfirmaTransacao(int Bandeira)
{
    PGravaLogTef(u"Iniciando função de Confirmação de Transação."_s);
    if (ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    if (!aguardaGerenciador(Bandeira))
        return false;
    if (!FVerificaTransacaoPendente()) {
        PApagaBackup();
        return false;
    }
    if (!existe(ArquivoResposta(Bandeira))) {
        MensagemOperador = u"Arquivo de Resposta Não Encontrado"_s;
        return false;
    }
    enviar(montaConfirmacao(u"CNF"_s, Bandeira), Bandeira);
    apaga(ArquivoResposta(Bandeira));
    apaga(ArquivoMarcador());
    PApagaBackup();
    return true;
}

bool TTefDiscado::FNaoConfirmaTransacao(int Bandeira)
{
    PGravaLogTef(u"Iniciando função de Não Confirmação de Transação."_s);
    if (Bandeira != -1 && ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    if (!FVerificaTransacaoPendente()) {
        PApagaBackup();
        return false;
    }
    if (Bandeira == -1)
        Bandeira = FLocalizaResposta();
    if (Bandeira == -1)
        return false;
    if (!existe(ArquivoResposta(Bandeira))) {
        MensagemOperador = u"Arquivo de Resposta Não Encontrado"_s;
        return false;
    }
    if (!aguardaGerenciador(Bandeira))
        return false;
    apaga(ArquivoMarcador());
    const QStringList pedido = montaConfirmacao(u"NCN"_s, Bandeira);
    if (pedido.isEmpty())
        return false;
    enviar(pedido, Bandeira);
    PApagaBackup();
    PMensagemOperador(u"Última transação TEF foi cancelada."_s, u"NCN"_s, true);
    QCoreApplication::processEvents();
    pausa(3 * tempos_.PausaMs);
    apaga(ArquivoResposta(Bandeira));
    return true;
}

bool TTefDiscado::FCancelaTransacao(int Bandeira, QString Identificacao_, double Valor_, QString Rede,
                                    QString Documento, QDate Data, QString Hora)
{
    PGravaLogTef(u"Início da função de Cancelamento de Transação do TEF."_s);
    if (ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    if (FVerificaTransacaoPendente())
        return false;
    criaMarcador();
    apaga(ArquivoResposta(Bandeira));
    NomeRede = Rede;
    NumeroDocumento = Documento;
    Valor = Valor_;
    const QString nova = proximaIdentificacao(Identificacao_);
    enviar({u"000-000 = CNC"_s, u"001-000 = "_s + nova, u"003-000 = "_s + QString::number(FArredonda(Valor_ * 100)),
            u"010-000 = "_s + Rede, u"012-000 = "_s + Documento, u"022-000 = "_s + Data.toString(u"ddMMyyyy"_s),
            u"023-000 = "_s + QString(Hora).remove(u':'), u"999-999 = 0"_s},
           Bandeira);
    const bool aprovada = FAguardaStatus(Bandeira) && FLeResposta(Bandeira, nova);
    PMensagemOperador(MensagemOperador, u"NCN"_s, false);
    if (!aprovada) {
        PApagaBackup();
        apaga(ArquivoMarcador());
    }
    return aprovada;
}

bool TTefDiscado::FModuloAdministrativo(int Bandeira, QString Identificacao_)
{
    PGravaLogTef(u"Início da Função para Acessar o Módulo Administrativo da Rede."_s);
    if (Identificacao_.trimmed().isEmpty() || ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    apaga(ArquivoResposta(Bandeira));
    if (FVerificaTransacaoPendente())
        return false;
    if (!aguardaGerenciador(Bandeira))
        return false;
    apaga(ArquivoResposta(Bandeira));
    criaMarcador();
    enviar({u"000-000 = ADM"_s, u"001-000 = "_s + Identificacao_.trimmed(), u"999-999 = 0"_s}, Bandeira);
    const bool resultado = FAguardaStatus(Bandeira) && FLeResposta(Bandeira, Identificacao_);
    if (!MensagemOperador.isEmpty())
        PMensagemOperador(MensagemOperador, u"ADM"_s, false);
    apaga(ArquivoMarcador());
    return resultado;
}

bool TTefDiscado::FConsultaCheque(int Bandeira, QString Identificacao_, QString Cupom_, double Valor_,
                                  QString Campo006, QString Campo007, QDate Data, QString Campo033, QString Campo034,
                                  QString Campo035, QString Campo036, QString Campo037, QString Campo038,
                                  QString Campo039)
{
    PGravaLogTef(u"Início da função de Consulta de Cheques."_s);
    if (ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    if (FVerificaTransacaoPendente())
        return false;
    criaMarcador();
    apaga(ArquivoResposta(Bandeira));
    enviar({u"000-000 = CHQ"_s, u"001-000 = "_s + Identificacao_.trimmed(), u"002-000 = "_s + Cupom_.trimmed(),
            u"003-000 = "_s + QString::number(FArredonda(Valor_ * 100)), u"006-000 = "_s + Campo006.trimmed(),
            u"007-000 = "_s + Campo007.trimmed(), u"008-000 = "_s + Data.toString(u"ddMMyyyy"_s),
            u"033-000 = "_s + Campo033.trimmed().mid(1, 3), u"034-000 = "_s + Campo034.trimmed(),
            u"035-000 = "_s + Campo035.trimmed(), u"036-000 = "_s + Campo036.trimmed(),
            u"037-000 = "_s + Campo037.trimmed(), u"038-000 = "_s + Campo038.trimmed(),
            u"039-000 = "_s + Campo039.trimmed(), u"999-999 = 0"_s},
           Bandeira);
    const bool aprovada = FAguardaStatus(Bandeira) && FLeResposta(Bandeira, Identificacao_);
    if (MensagemOperador.contains(u"AUTORIZACAO"_s))
        apaga(ArquivoMarcador());
    PMensagemOperador(MensagemOperador, u"CHQ"_s, false);
    if (!aprovada)
        apaga(ArquivoMarcador());
    return aprovada;
}

bool TTefDiscado::FPagamento(int Bandeira, QString Identificacao_)
{
    if (ArquivoRequisicao(Bandeira).isEmpty())
        return false;
    if (FVerificaTransacaoPendente())
        return false;
    criaMarcador();
    enviar({u"000-000 = PAG"_s, u"001-000 = "_s + Identificacao_.trimmed(), u"999-999 = 0"_s}, Bandeira);
    const bool aprovada = FAguardaStatus(Bandeira) && FLeResposta(Bandeira, Identificacao_);
    PMensagemOperador(MensagemOperador, u"PAG"_s, false);
    if (!aprovada)
        apaga(ArquivoMarcador());
    return aprovada;
}

bool TTefDiscado::PVerificaUltimaTransacao()
{
    return false;
}

bool TTefDiscado::FFuncao300(QString)
{
    return false;
}

bool TTefDiscado::FRetornaDocumento(QString& Documento)
{
    Documento = u"0"_s;
    const QString texto = Comprovante.join(u"\r\n"_s);
    qsizetype marca = texto.indexOf(u"DOC:"_s);
    if (marca < 0)
        marca = texto.indexOf(u"DOC="_s);
    if (marca < 0)
        return true;
    // The number after the marker, up to the next blank or the line's end.
    qsizetype i = marca + 4;
    while (i < texto.size() && texto.at(i) == u' ')
        ++i;
    qsizetype fim = i;
    while (fim < texto.size() && !texto.at(fim).isSpace())
        ++fim;
    if (fim > i)
        Documento = texto.mid(i, fim - i);
    return true;
}
