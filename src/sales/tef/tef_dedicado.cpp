/*
 * Runs card and cheque operations through the SiTef client library, which works as a dialogue: a
 * function is started, then the library is called again and again, each time asking for a command
 * to be carried out or delivering a field. FExecutaFuncao starts a function, FContinuaTransacao
 * loops, PArmazenaCampo stores fields and FTrataComando serves commands. A trace file records a
 * sale that is not settled yet, so it can be confirmed or undone after a restart. It is written
 * before the start, rewritten on approval and deleted once the transaction is settled.
 */
#include "sales/tef/tef_dedicado.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/texto/formato_br.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"
#include "sales/tef/dialogos_tef_dedicado.h"
#include "sales/tef/funcoes_tef.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// What ContinuaFuncaoSiTefInterativo answers.
constexpr int kFuncaoTerminouDedicado = 0;
// The library wants a command carried out and then expects to be called again.
constexpr int kAguardaComandoDedicado = 10000;

// The functions the driver starts.
constexpr int kFuncaoVendaDedicado = 0;
constexpr int kFuncaoAdministrativaDedicado = 110;
constexpr int kFuncaoCancelamentoDedicado = 200;
constexpr int kFuncao300Dedicado = 300;

// The longest text a message box shows; a longer one goes to "Consulta CDC".
constexpr int kTamanhoMaximoCaixaDedicado = 150;

const QString kModalidadeChequeDedicado = u"CHEQUE"_s;
const QString kModalidadeCartaoDedicado = u"CARTAO"_s;
// Third line of the trace once a transaction has been approved; the coupon and the document number
// come before it.
const QString kAprovadaDedicado = u"APROVADA"_s;
const QString kErroConfirmarDedicado = u"Erro ao tentar confirmar a transação TEF."_s;
const QString kErroNaoConfirmarDedicado = u"Erro ao não confirmar a transação TEF."_s;

// An unlisted code gives an empty text, so the operator's box then shows no reason after
// "Motivo:".
QString mensagemConfiguracaoSiTef(int Codigo)
{
    switch (Codigo) {
    case 1: return u"Endereço IP inválido ou não resolvido !"_s;
    case 2: return u"Código da loja inválido !"_s;
    case 3: return u"Código de terminal inválido !"_s;
    case 6: return u"Erro na inicialização do TCP/IP !"_s;
    case 7: return u"Falta de memória !"_s;
    case 8: return u"Não encontrou a CliSiTef ou ela está com problemas !"_s;
    case 10: return u"O PinPad não está devidamente configurado no arquivo CliSiTef.ini !"_s;
    default: return {};
    }
}

// A positive code is a refusal by the authorizer. Zero and unlisted negative codes share the last,
// general text.
QString mensagemRetornoSiTef(int Codigo)
{
    if (Codigo > 0)
        return u"Negada pelo autorizador !"_s;
    switch (Codigo) {
    case -1: return u"Módulo não inicializado !"_s;
    case -2: return u"Operação cancelada pelo operador !"_s;
    case -3: return u"Fornecida uma modalidade inválida !"_s;
    case -4: return u"Falta de memória para rodar a função !"_s;
    case -5: return u"Sem comunicação com o SiTef !"_s;
    default: return u"Erro detectado internamente na rotina !"_s;
    }
}

QString nomeInstituicaoSiTef(int Codigo)
{
    switch (Codigo) {
    case 0: return u"Outra, não definida"_s;
    case 1: return u"Tecban"_s;
    case 4: return u"Visanet"_s;
    case 5: return u"Redecard"_s;
    default: return {};
    }
}

QString nomeBandeiraSiTef(int Codigo)
{
    switch (Codigo) {
    case 0: return u"Outro, não definido"_s;
    case 1: return u"Visa"_s;
    case 2: return u"Mastercard"_s;
    case 3: return u"Diners"_s;
    case 4: return u"American Express"_s;
    case 5: return u"Sollo"_s;
    case 6: return u"Sidecard (Redecard)"_s;
    case 7: return u"Private Label (Redecard)"_s;
    case 8: return u"Redeshop"_s;
    case 10: return u"Fininvest"_s;
    default: return {};
    }
}

// Anything other than the cheque modality gets the card restrictions.
QString restricoesSiTef(const QString& Modalidade)
{
    return Modalidade == kModalidadeChequeDedicado ? u"[15;20;25;31;32;33;34;35;36;40]{TipoTratamento=4}"_s
                                           : u"[10;11;12;13;14]{TipoTratamento=4}"_s;
}

// A code of the library's fields: a text that is not a number counts as 0.
int codigoCampoSiTef(const QString& Texto)
{
    bool ok = false;
    const int codigo = Texto.trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

// Tells a usable coupon number from other trace lines: "000123" passes, while "0", "-5",
// "APROVADA" and an empty line do not.
bool inteiroPositivoSiTef(const QString& Texto)
{
    bool ok = false;
    const qlonglong n = Texto.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

// The lines of a receipt text as the library sends it.
QStringList linhasTextoSiTef(const QString& Texto)
{
    // Accepts both line endings. A final line break would leave one empty entry at the end, which
    // is dropped: "A\r\nB\r\n" gives A and B, and an empty text gives no lines.
    QStringList linhas = Texto.split(QRegularExpression(u"\r?\n"_s));
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

// A date component "yyyyMMdd"-wise: one that is 0 or not a number is
// today's.
int componenteDataSiTef(const QString& Texto, int Hoje)
{
    bool ok = false;
    const int n = Texto.toInt(&ok);
    return ok && n != 0 ? n : Hoje;
}

void pausaSiTef(int Ms)
{
    if (Ms <= 0)
        return;
    // Waits in a local event loop, so windows keep painting and timers keep running during the
    // pause.
    QEventLoop espera;
    QTimer::singleShot(Ms, &espera, &QEventLoop::quit);
    espera.exec();
}

}  // namespace

TTefDedicado::TTefDedicado() : TTefDedicado(TTempos{}) {}

TTefDedicado::TTefDedicado(const TTempos& Tempos) : tempos_(Tempos) {}

TTefDedicado::~TTefDedicado() = default;

// The file's existence alone marks a transaction as pending, so it must not outlive the settling.
// The name is appended without a separator, so the folder has to end in one.
QString TTefDedicado::ArquivoTrace()
{
    return plataforma::pastaPrograma() + u"Tef_Dedicado.txt"_s;
}

QString TTefDedicado::dataAgora()
{
    return relogio::agora().toString(u"yyyyMMdd"_s);
}

QString TTefDedicado::horaAgora()
{
    return relogio::agora().toString(u"hhmmss"_s);
}

// --- the trace file

void TTefDedicado::gravaTrace(const QStringList& Linhas)
{
    // Each write replaces the whole file, so it describes one transaction at a time.
    QFile arquivo(ArquivoTrace());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(arquivo.errorString() + u": "_s + arquivo.fileName());
    const QByteArray bytes = plataforma::win1252::codificarComPerda(Linhas.join(u"\r\n"_s) + u"\r\n"_s);
    // A short write or a failed flush throws. As the trace is written before a sale starts, no
    // sale goes ahead without its record.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw Exception(arquivo.errorString() + u": "_s + arquivo.fileName());
    PGravaLogTef(u"Arquivo "_s + ArquivoTrace() + u" gravado com "_s + QString::number(Linhas.size())
                 + u" linha(s)."_s);
}

void TTefDedicado::apagaTrace()
{
    if (!QFile::exists(ArquivoTrace()))
        return;
    if (!QFile::remove(ArquivoTrace()))
        throw Exception(u"Não foi possível apagar o arquivo "_s + ArquivoTrace());
    PGravaLogTef(u"Arquivo "_s + ArquivoTrace() + u" apagado."_s);
}

// --- the library

bool TTefDedicado::FCarregaBiblioteca()
{
    // A loaded library is kept; after a failure the next operation tries again.
    if (biblioteca_.Carregada())
        return true;
    const QString caminho = TBibliotecaSiTef::CaminhoConfigurado();
    PGravaLogTef(u"Carregando a biblioteca do TEF Dedicado "_s + caminho);
    if (biblioteca_.Carregar(caminho))
        return true;
    PGravaLogTef(biblioteca_.Motivo());
    // The program goes on: the operator may pay otherwise.
    FMensagem(biblioteca_.Erro(), mtTefAlerta, BotoesTefOk, 0);
    return false;
}

bool TTefDedicado::FGerenciadorAtivo(int)
{
    if (!FCarregaBiblioteca())
        return false;
    // The settings are read again at each call, so a change in the file applies to the next
    // operation. Operador and MensagemPinPad are kept because later steps use them.
    const TIniFile ini(plataforma::pastaPrograma() + u"MovantaTEF.Ini"_s);
    const QString secao = u"TEF_DEDICADO"_s;
    const QString ip = ini.ReadString(secao, u"IPSITEF"_s);
    const QString loja = ini.ReadString(secao, u"NUMLOJA"_s);
    const QString terminal = ini.ReadString(secao, u"NUMTERMINAL"_s);
    Operador = ini.ReadString(secao, u"OPERADOR"_s);
    MensagemPinPad = ini.ReadString(secao, u"MENSAGEMPINPAD"_s);
    PGravaLogTef(u"Configurando o SiTef: IP "_s + ip + u", loja "_s + loja + u", terminal "_s + terminal);
    const int resultado = biblioteca_.ConfiguraIntSiTefInterativoEx(
        ip, loja, terminal, 0, u"["_s + u"VersaoAutomacaoCielo=QVDPRISM10;"_s + u"]"_s);
    PGravaLogTef(u"Retorno de ConfiguraIntSiTefInterativoEx = "_s + QString::number(resultado));
    // A refused configuration answers false but leaves the library loaded. FExecutaFuncao tests
    // only the loading, so it still tries to start and reports that result.
    if (resultado == 0)
        return true;
    FMensagem(u"Configuração inválida para o SiTef !\rMotivo: "_s + mensagemConfiguracaoSiTef(resultado),
              mtTefAlerta, BotoesTefOk, 0);
    return false;
}

// Settles one coupon: Confirma is 1 to confirm and 0 to undo. Callers get failures as an Exception
// carrying their own text, Erro, while the technical reason goes to the log.
void TTefDedicado::finaliza(int Confirma, const QString& Cupom_, const QString& Data, const QString& Hora,
                            const QString& Erro)
{
    PGravaLogTef(u"FinalizaTransacaoSiTefInterativo("_s + QString::number(Confirma) + u") do cupom "_s + Cupom_);
    try {
        // A pending transaction can be settled before any function has run in this session, so the
        // library may still have to be loaded here.
        if (!biblioteca_.Carregada() && !biblioteca_.Carregar(TBibliotecaSiTef::CaminhoConfigurado())) {
            PGravaLogTef(biblioteca_.Motivo());
            throw Exception(Erro);
        }
        biblioteca_.FinalizaTransacaoSiTefInterativo(Confirma, Cupom_, Data, Hora);
    } catch (const Exception&) {
        // Already in its final form, so it passes unchanged. This handler has to stand before the
        // general one, which would log and wrap it again.
        throw;
    } catch (const std::exception& e) {
        PGravaLogTef(QString::fromLocal8Bit(e.what()));
        throw Exception(Erro);
    }
}

void TTefDedicado::PEscreveMensagemPinPad()
{
    if (biblioteca_.Carregada())
        biblioteca_.EscreveMensagemPermanentePinPad(MensagemPinPad);
}

// --- the operations

bool TTefDedicado::FRetornaDocumento(QString& Documento)
{
    // The answer is "0" unless the receipt holds the mark. The number runs from after "DOC=" to
    // the next white space: "DOC=001234 X" gives 001234. Joining the lines with line breaks makes
    // the end of a line stop the scan too.
    Documento = u"0"_s;
    const QString texto = Comprovante.join(u"\r\n"_s);
    const qsizetype marca = texto.indexOf(u"DOC="_s);
    if (marca < 0)
        return true;
    const qsizetype inicio = marca + 4;
    qsizetype fim = inicio;
    while (fim < texto.size() && !texto.at(fim).isSpace())
        ++fim;
    Documento = texto.mid(inicio, fim - inicio);
    return true;
}

bool TTefDedicado::FModuloAdministrativo(int, QString Identificacao_)
{
    // The identification must not be empty, as it is passed on in the place of the coupon number.
    // The amount is 0 and no trace is written.
    if (Identificacao_.isEmpty())
        return false;
    return FExecutaFuncao(kFuncaoAdministrativaDedicado, Identificacao_, 0, dataAgora(), horaAgora(),
                          kModalidadeCartaoDedicado);
}

bool TTefDedicado::FConsultaCheque(int, QString, QString Cupom_, double Valor_, QString, QString, QDate, QString,
                                   QString, QString, QString, QString, QString, QString)
{
    const bool resultado =
        FExecutaFuncao(kFuncaoVendaDedicado, Cupom_, Valor_, dataAgora(), horaAgora(), kModalidadeChequeDedicado);
    // Field 120, if the library sent it during the run, has filled this.
    if (!Autenticacao.isEmpty())
        FMensagem(u"Número da Autenticação: \r"_s + Autenticacao, mtTefInformacao, BotoesTefOk, 0);
    return resultado;
}

bool TTefDedicado::FRealizaTransacao(int, QString Identificacao_, QString Cupom_, double Valor_)
{
    // The identification is only tested for being present; the sale itself is run under the coupon
    // number.
    if (Identificacao_.isEmpty())
        return false;
    // Written before the library starts, so that if the program stops halfway the coupon number is
    // still on disk.
    gravaTrace({Cupom_});
    return FExecutaFuncao(kFuncaoVendaDedicado, Cupom_, Valor_, dataAgora(), horaAgora(), kModalidadeCartaoDedicado);
}

bool TTefDedicado::FConfirmaTransacao(int)
{
    PGravaLogTef(u"Confirmando a transação TEF."_s);
    apagaTrace();
    // Cupom is the one stored by the last run of FContinuaTransacao.
    finaliza(1, Cupom, dataAgora(), horaAgora(), kErroConfirmarDedicado);
    return true;
}

bool TTefDedicado::FNaoConfirmaTransacao(int)
{
    PGravaLogTef(u"Não confirmando a transação TEF."_s);
    // With no trace, the coupon held in memory is the one to undo; otherwise the numbers come from
    // the file, which also works after a restart.
    if (!QFile::exists(ArquivoTrace())) {
        finaliza(0, Cupom, dataAgora(), horaAgora(), kErroNaoConfirmarDedicado);
        return true;
    }
    QFile arquivo(ArquivoTrace());
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(kErroNaoConfirmarDedicado);
    const QStringList linhas = linhasTextoSiTef(plataforma::win1252::decodificar(arquivo.readAll()));
    arquivo.close();
    for (const QString& linha : linhas)
        if (inteiroPositivoSiTef(linha))
            finaliza(0, linha.trimmed(), dataAgora(), horaAgora(), kErroNaoConfirmarDedicado);
    // Deleted only after the undo calls have returned. If one of them throws, the trace stays and
    // the transaction still counts as pending.
    apagaTrace();
    return true;
}

bool TTefDedicado::FCancelaTransacao(int, QString Modalidade, double Valor_, QString, QString Cupom_, QDate Data,
                                     QString Hora)
{
    // With no trace on disk, FExecutaFuncao does not write an approved record for the
    // cancellation.
    apagaTrace();
    // The library takes the time as "hhmmss"; the card lines keep it as
    // "hh:mm:ss".
    const QString modalidade =
        Modalidade == kModalidadeChequeDedicado ? kModalidadeChequeDedicado : kModalidadeCartaoDedicado;
    // Unlike the other operations, this one sends the date and time the caller gives, not the
    // current ones.
    return FExecutaFuncao(kFuncaoCancelamentoDedicado, Cupom_, Valor_, Data.toString(u"yyyyMMdd"_s), Hora.remove(u':'),
                          modalidade);
}

bool TTefDedicado::FVerificaTransacaoPendente()
{
    return QFile::exists(ArquivoTrace());
}

// Deals with a trace left behind and answers whether there was one. Lines "123", "000456" and
// "APROVADA" show 000456 to the operator and confirm coupon 123. A trace holding just "123" was
// never approved, so it is deleted without a confirmation.
bool TTefDedicado::PVerificaUltimaTransacao()
{
    if (!QFile::exists(ArquivoTrace()))
        return false;
    QStringList linhas;
    {
        // The inner block closes the file before apagaTrace is called; Windows does not normally
        // delete a file that is still open.
        QFile arquivo(ArquivoTrace());
        if (arquivo.open(QIODevice::ReadOnly))
            linhas = linhasTextoSiTef(plataforma::win1252::decodificar(arquivo.readAll()));
    }
    const QString cupom = inteiroPositivoSiTef(linhas.value(0)) ? linhas.value(0).trimmed() : QString();
    const QString documento = linhas.value(1) != kAprovadaDedicado ? linhas.value(1) : QString();
    const bool aprovada = !linhas.value(2).isEmpty();
    PGravaLogTef(u"Transação TEF pendente encontrada: cupom "_s + cupom + (aprovada ? u", aprovada."_s : u"."_s));
    if (!cupom.isEmpty() && aprovada) {
        FMensagem(u"Transação TEF efetuada. Favor reimprimir último cupom.\rCaso Cielo utilizar apenas 6 últimos "
                  u"dígitos.\rNSU: "_s
                      + documento,
                  mtTefInformacao, BotoesTefOk, 0);
        // Comes before the deletion, so a confirmation that throws leaves the trace for another
        // attempt.
        finaliza(1, cupom, dataAgora(), horaAgora(), kErroConfirmarDedicado);
    }
    apagaTrace();
    return true;
}

bool TTefDedicado::FFuncao300(QString Cupom_)
{
    // This function also leaves a trace first, so on success it gets an approved record like a
    // sale.
    gravaTrace({Cupom_});
    return FExecutaFuncao(kFuncao300Dedicado, Cupom_, 0, dataAgora(), horaAgora(), kModalidadeCartaoDedicado);
}

// --- one function of the library

bool TTefDedicado::FExecutaFuncao(int Funcao, const QString& Cupom_, double Valor_, const QString& Data,
                                  const QString& Hora, const QString& Modalidade)
{
    // The library is configured again; a configuration refused has told the
    // operator, and the start tells why it cannot go on.
    FGerenciadorAtivo(0);
    if (!biblioteca_.Carregada()) {
        // Nothing was started: nothing is left to settle.
        apagaTrace();
        return false;
    }
    // The library takes the amount as a whole number of cents: 12.5 becomes "1250".
    const QString valor = QString::number(FArredonda(Valor_ * 100));
    PGravaLogTef(u"IniciaFuncaoSiTefInterativo: função "_s + QString::number(Funcao) + u", valor "_s + valor
                 + u", cupom "_s + Cupom_ + u", data "_s + Data + u", hora "_s + Hora + u", operador "_s + Operador
                 + u", modalidade "_s + Modalidade);
    const int inicio = biblioteca_.IniciaFuncaoSiTefInterativo(Funcao, valor, Cupom_, Data, Hora, Operador,
                                                               restricoesSiTef(Modalidade));
    PGravaLogTef(u"Retorno de IniciaFuncaoSiTefInterativo = "_s + QString::number(inicio));
    // Only this one code means the function has started. With any other there is nothing to
    // settle, so the trace goes before the operator is told.
    if (inicio != kAguardaComandoDedicado) {
        apagaTrace();
        FMensagem(u"Inicialização do TEF não concluída.\rMotivo: "_s + mensagemRetornoSiTef(inicio), mtTefAlerta,
                  BotoesTefOk, 0);
        return false;
    }
    const bool ok = FContinuaTransacao(Cupom_, Valor_);
    // Only functions that wrote a trace beforehand get the approved record. It stays until the
    // transaction is confirmed or undone, so a stop in between is noticed by
    // PVerificaUltimaTransacao.
    if (ok && QFile::exists(ArquivoTrace()))
        gravaTrace({Cupom_, NumeroDocumento, kAprovadaDedicado});
    // A message window still open at the end is closed and the pin pad gets its standing message
    // back.
    if (janela_) {
        PFechaMensagem();
        PEscreveMensagemPinPad();
    }
    return ok;
}

bool TTefDedicado::FContinuaTransacao(const QString& Cupom_, double Valor_)
{
    // The receipt lists are appended to field by field, so without this the new receipt would
    // follow the previous one.
    Comprovante.clear();
    ViaCliente.clear();
    ViaLoja.clear();
    MensagemOperador.clear();
    Identificacao.clear();
    NomeRede.clear();
    NumeroDocumento.clear();
    HoraTransacao.clear();
    Finalizacao.clear();
    Autenticacao.clear();
    // The requested coupon and amount are the starting values; the library may still replace the
    // amount through fields 146 and 591.
    Cupom = Cupom_;
    Valor = Valor_;
    int continua = 0;
    QString buffer;
    for (;;) {
        // A press of "Cancelar" is handled here, between two library calls, and the flag it sets
        // is read at command 23.
        QCoreApplication::processEvents();
        TBibliotecaSiTef::TPasso passo;
        // An operator's answer the library hands back unread is not traced: it
        // may be the supervisor's password.
        const QString enviado = buffer;
        // The buffer works both ways: it carries the answer to the previous command in and the
        // next text or field out. The value of continua tells the library whether to go on or step
        // back.
        const int resultado = biblioteca_.ContinuaFuncaoSiTefInterativo(passo, buffer, continua);
        if (resultado == kFuncaoTerminouDedicado) {
            PGravaLogTef(u"Função TEF concluída."_s);
            pausaSiTef(tempos_.PausaFimMs);
            return true;
        }
        if (resultado == kAguardaComandoDedicado) {
            PGravaLogTef(u"Comando "_s + QString::number(passo.Comando) + u", campo "_s
                         + QString::number(passo.TipoCampo)
                         + (buffer == enviado && !buffer.isEmpty() ? QString() : u": "_s + buffer));
            // The field is stored before the command is served, because serving it may replace the
            // buffer with the operator's answer.
            PArmazenaCampo(passo.TipoCampo, buffer);
            if (FTrataComando(passo, buffer, continua) == TSeguimento::Continua)
                continue;
            PGravaLogTef(u"Função TEF interrompida."_s);
            // The operator stopped a function already under way, so it has to be undone with the
            // library. Setting the amount to zero leaves no value for a payment that did not
            // happen.
            FNaoConfirmaTransacao(0);
            Valor = 0;
            return false;
        }
        PGravaLogTef(u"Retorno de ContinuaFuncaoSiTefInterativo = "_s + QString::number(resultado));
        // A negative result is an error in the middle of the function and is undone like a
        // cancellation. Zero and the command code were dealt with above, so what remains is
        // positive.
        if (resultado < 0) {
            FNaoConfirmaTransacao(0);
            Valor = 0;
            return false;
        }
        // Ended without success: there is nothing to settle.
        apagaTrace();
        return false;
    }
}

// Copies one field of the library into the result members. Field types not listed are ignored, and
// a field sent again either replaces or extends the earlier value, depending on its type.
void TTefDedicado::PArmazenaCampo(int TipoCampo, const QString& Buffer)
{
    switch (TipoCampo) {
    case 101:
    case 111: MensagemOperador = Buffer; break;
    case 105: {
        const QDate hoje = relogio::hoje();
        // The first eight characters are the date. Each part that is zero or unreadable takes
        // today's value on its own.
        const QDate data(componenteDataSiTef(Buffer.mid(0, 4), hoje.year()),
                         componenteDataSiTef(Buffer.mid(4, 2), hoje.month()),
                         componenteDataSiTef(Buffer.mid(6, 2), hoje.day()));
        // Parts that are fine one by one can still form no real date, such as day 31 in a month of
        // 30; today is used then.
        DataTransacao = data.isValid() ? data : hoje;
        const QString h = Buffer.mid(8, 6);
        // Characters 8 to 13 hold the time: 143507 becomes 14:35:07.
        HoraTransacao = h.mid(0, 2) + u':' + h.mid(2, 2) + u':' + h.mid(4, 2);
        break;
    }
    case 112: Comprovante << linhasTextoSiTef(Buffer); break;
    case 120: Autenticacao = Buffer; break;
    // The customer's copy goes both to its own list and to the whole receipt, in the order the
    // fields arrive. Field 122 does the same for the store's copy.
    case 121:
        Comprovante << linhasTextoSiTef(Buffer);
        ViaCliente << linhasTextoSiTef(Buffer);
        break;
    case 122:
        Comprovante << linhasTextoSiTef(Buffer);
        ViaLoja << linhasTextoSiTef(Buffer);
        break;
    case 131: NomeRede = nomeInstituicaoSiTef(codigoCampoSiTef(Buffer)); break;
    // Appends to the name that field 131 sets, so it relies on 131 arriving first; field 590
    // replaces the whole name.
    case 132: NomeRede = NomeRede + u" - "_s + nomeBandeiraSiTef(codigoCampoSiTef(Buffer)); break;
    case 134:
        NumeroDocumento = Buffer;
        Identificacao = Buffer;
        break;
    case 135: CodigoAutorizacao = Buffer; break;
    case 146:
        // This field brings the amount with its decimals, whereas 591 brings it in cents, so 1250
        // there means 12.5. A text that cannot be read leaves the amount as it was.
        if (const auto n = formatoBR::lerNumero(Buffer))
            Valor = *n;
        break;
    case 590: NomeRede = Buffer; break;
    case 591:
        if (const auto n = formatoBR::lerNumero(Buffer))
            Valor = *n / 100;
        break;
    default: break;
    }
}

TTefDedicado::TSeguimento TTefDedicado::FPerguntaOperador(const TBibliotecaSiTef::TPasso& Passo, QString& Buffer,
                                                         int& Continua)
{
    // The message window can be kept on top, so it is closed before a dialog asks for something.
    PFechaMensagem();
    IDialogosTefDedicado& dialogos = Registro<IDialogosTefDedicado>::exigido();
    QString resposta;
    const int r = Passo.Comando == 31
                      ? dialogos.FExecutaConsultaCheque(Buffer, resposta)
                      : dialogos.FExecutaInfTefDedicado(Titulo, Buffer, Passo.TipoCampo, Passo.Comando,
                                                        Passo.TamMinimo, Passo.TamMaximo, resposta);
    // The answer itself is never traced: it may be the supervisor's password.
    switch (r) {
    case IDialogosTefDedicado::ResultadoVoltar:
        PGravaLogTef(u"O operador voltou à solicitação anterior."_s);
        // Asks the library to step back to its previous question. The buffer is left as it was,
        // since there is no answer to send.
        Continua = 1;
        return TSeguimento::Continua;
    case IDialogosTefDedicado::ResultadoOk:
        PGravaLogTef(u"Resposta do operador informada."_s);
        Continua = 0;
        // The answer takes the place of the prompt in the buffer, which is how the next library
        // call receives it.
        Buffer = resposta;
        return TSeguimento::Continua;
    default:
        // Any result other than back or OK counts as a cancellation. Stopping here makes the loop
        // undo the transaction.
        PGravaLogTef(u"Cancelado pelo operador."_s);
        FMensagem(u"Cancelado pelo operador."_s, mtTefInformacao, BotoesTefOk, 0);
        return TSeguimento::Para;
    }
}

// Carries out one command and says whether the loop goes on. Commands that bring an answer leave
// it in Buffer, and unknown commands are passed over so that the library can continue.
TTefDedicado::TSeguimento TTefDedicado::FTrataComando(const TBibliotecaSiTef::TPasso& Passo, QString& Buffer,
                                                     int& Continua)
{
    switch (Passo.Comando) {
    case 1:
    case 3: PMostraMensagem(Buffer); break;
    case 4: Titulo = Buffer; break;
    case 11:
    case 13: PFechaMensagem(); break;
    case 12: PEscreveMensagemPinPad(); break;
    case 14: Titulo.clear(); break;
    case 20:
        PFechaMensagem();
        // The library reads the answer as a digit: "0" for yes and "1" for no.
        Buffer = FMensagem(Buffer, mtTefConfirmacao, BotoesTefSimNao, 0) == RespostaTefSim ? u"0"_s : u"1"_s;
        break;
    case 21:
    case 30:
    case 31:
    case 34: return FPerguntaOperador(Passo, Buffer, Continua);
    case 22:
        PFechaMensagem();
        if (Buffer.size() <= kTamanhoMaximoCaixaDedicado)
            FMensagem(Buffer, mtTefInformacao, BotoesTefOk, 0);
        else
            Registro<IDialogosTefDedicado>::exigido().PExecutaConsultaCDC(Buffer);
        Continua = 0;
        break;
    case 23:
        // This is the one command at which a cancel request stops the function; the others do not
        // look at the flag.
        if (CancelamentoPedido)
            return TSeguimento::Para;
        break;
    default: break;
    }
    return TSeguimento::Continua;
}

// --- the message window

void TTefDedicado::PMostraMensagem(const QString& Texto)
{
    // A request to cancel belongs to the message it was made on, so a new message starts without
    // one.
    CancelamentoPedido = false;
    std::function<void()> aoCancelar;
    if (!janela_) {
        const auto& criar = Registro<TJanelaMensagemTefDedicado>::atual();
        if (!criar)
            registroDetalhe::naoImplementada();
        janela_ = criar();
        // Only a new window offers to cancel, while the card or the password
        // is awaited.
        const QString minusculo = Texto.toLower();
        // The whole text is compared, without regard to case, so any extra word means no button.
        if (minusculo == u"insira ou passe o cartao na leitora"_s || minusculo == u"aguarde a senha"_s)
            aoCancelar = [this] { PCancelarClick(); };
    }
    // When the window was already open the callback is empty, and Mostrar then removes the button
    // of the earlier message.
    janela_->Mostrar(Titulo, Texto, std::move(aoCancelar));
    // Lets the text appear before the next library call. A press handled here may free the window,
    // so janela_ must not be taken as set afterwards.
    QCoreApplication::processEvents();
}

void TTefDedicado::PFechaMensagem()
{
    janela_.reset();
}

// Runs from the button's click. It only leaves a request behind, because the library cannot be
// stopped from here; the loop acts on it later.
void TTefDedicado::PCancelarClick()
{
    if (FMensagem(u"Cancelar operação?"_s, mtTefConfirmacao, BotoesTefSimNao, 0) != RespostaTefSim)
        return;
    CancelamentoPedido = true;
    // Frees the object whose button is being pressed. That works because its destructor only
    // schedules the window's deletion.
    PFechaMensagem();
}
