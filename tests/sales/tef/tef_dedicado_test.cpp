// The dedicated card-payment driver against the card library's stand-in: the
// calls it makes, the dialogue it runs with the operator, the result fields,
// the trace file of the open transaction and the failures of the library.
#include "core/funcoes/relogio.h"
#include "platform/win1252.h"
#include "sales/tef/dialogos_tef_dedicado.h"
#include "sales/tef/tef_dedicado.h"
#include "tef_teste.h"

#include <QTimer>

#include <gmock/gmock.h>

namespace teste_sales_tef_tef_dedicado_test {

using namespace Qt::Literals::StringLiterals;

using tefTeste::ProgramaTef;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kSemBiblioteca = u"Não foi possível carregar a biblioteca CliSiTef32I.DLL !\rEssa biblioteca pertence "
                               u"ao TEF Dedicado.\rO sistema será finalizado !"_s;
const QString kRestricoesCartao = u"[10;11;12;13;14]{TipoTratamento=4}"_s;
const QString kRestricoesCheque = u"[15;20;25;31;32;33;34;35;36;40]{TipoTratamento=4}"_s;

// One message the driver's window showed.
struct Mensagem {
    QString titulo;
    QString texto;
    bool cancelar;
};

// The driver's message window: it notes what it shows and whether it is open;
// a test may have its "Cancelar" pressed as soon as control is back in the
// event loop.
class JanelaFalsa : public IJanelaMensagemTefDedicado {
public:
    JanelaFalsa(QList<Mensagem>& Mostradas, int& Abertas, bool Pressionar)
        : mostradas_(Mostradas), abertas_(Abertas), pressionar_(Pressionar)
    {
        ++abertas_;
    }
    ~JanelaFalsa() override { --abertas_; }
    void Mostrar(const QString& Titulo, const QString& Texto, std::function<void()> AoCancelar) override
    {
        mostradas_ << Mensagem{Titulo, Texto, static_cast<bool>(AoCancelar)};
        if (AoCancelar && pressionar_)
            QTimer::singleShot(0, std::move(AoCancelar));
    }

private:
    QList<Mensagem>& mostradas_;
    int& abertas_;
    bool pressionar_;
};

// One request the operator's forms received.
struct Pedido {
    QString titulo;
    QString texto;
    int tipoCampo;
    int comando;
    int minimo;
    int maximo;
};

// The operator's forms, answering from a queue (cancelled when it is empty).
class DialogosFalsos : public IDialogosTefDedicado {
public:
    QList<QPair<int, QString>> respostas;
    QList<Pedido> pedidos;
    QStringList consultasCdc;

    int FExecutaInfTefDedicado(const QString& Titulo, const QString& Texto, int TipoCampo, int Comando,
                               int TamMinimo, int TamMaximo, QString& Resposta) override
    {
        pedidos << Pedido{Titulo, Texto, TipoCampo, Comando, TamMinimo, TamMaximo};
        return responde(Resposta);
    }
    int FExecutaConsultaCheque(const QString& Titulo, QString& Resposta) override
    {
        pedidos << Pedido{Titulo, {}, 0, 31, 0, 0};
        return responde(Resposta);
    }
    void PExecutaConsultaCDC(const QString& Texto) override { consultasCdc << Texto; }

private:
    int responde(QString& Resposta)
    {
        if (respostas.isEmpty())
            return ResultadoCancelar;
        const auto [resultado, texto] = respostas.takeFirst();
        Resposta = texto;
        return resultado;
    }
};

class TefDedicado : public ProgramaTef {
protected:
    TefDedicado()
    {
        qputenv("MOVANTA_SITEF_ROTEIRO", programa.arquivo(u"roteiro.txt"_s).toLocal8Bit());
        configura(QString::fromUtf8(MOVANTA_SITEF_SIMULADO));
        relogio::fixar(QDateTime(QDate(2026, 3, 5), QTime(9, 8, 7)));
    }
    ~TefDedicado() override
    {
        relogio::fixar({});
        qunsetenv("MOVANTA_SITEF_ROTEIRO");
    }

    void configura(const QString& Biblioteca)
    {
        programa.escrever(u"MovantaTEF.Ini"_s, u"[TEF_DEDICADO]\nBIBLIOTECA="_s + Biblioteca
                                                   + u"\nIPSITEF=10.0.0.9\nNUMLOJA=00000001\nNUMTERMINAL=PDV001\n"
                                                     u"OPERADOR=CAIXA1\nMENSAGEMPINPAD=MOVANTA\n"
                                                     u"SENHASUPERVISOR=Segredo#77\n"_s);
    }
    // A new script for the stand-in, and a record of its calls from then on.
    void roteiro(const QStringList& Linhas)
    {
        QFile::remove(programa.arquivo(u"chamadas.txt"_s));
        QFile f(programa.arquivo(u"roteiro.txt"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"registro="_s + programa.arquivo(u"chamadas.txt"_s) + u'\n' + Linhas.join(u'\n') + u'\n').toUtf8());
    }
    QStringList chamadas() const
    {
        QFile f(programa.arquivo(u"chamadas.txt"_s));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The calls of one entry point, without its name.
    QStringList chamadasDe(const QString& Ponto) const
    {
        QStringList r;
        for (const QString& c : chamadas())
            if (c.startsWith(Ponto + u'|'))
                r << c.mid(Ponto.size() + 1);
        return r;
    }
    QStringList trace() const
    {
        QFile f(TTefDedicado::ArquivoTrace());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    QString log() const
    {
        QFile f(programa.arquivo(u"MOVANTAECF.LOG"_s));
        return f.open(QIODevice::ReadOnly) ? plataforma::win1252::decodificar(f.readAll()) : QString();
    }

    TTefDedicado::TTempos tempos{0};
    QList<Mensagem> mostradas;
    int janelasAbertas = 0;
    bool pressionarCancelar = false;
    Registro<TJanelaMensagemTefDedicado>::Substituicao janelaDedicado{[this] {
        return std::unique_ptr<IJanelaMensagemTefDedicado>(
            new JanelaFalsa(mostradas, janelasAbertas, pressionarCancelar));
    }};
    DialogosFalsos dialogos;
    Registro<IDialogosTefDedicado>::Substituicao dialogosTef{&dialogos};
};

// The steps of an approved sale: title, message, and the result fields.
const QStringList kVendaAprovada{
    u"passo=4;0;0;0;Venda Credito"_s,
    u"passo=3;0;0;0;Processando..."_s,
    u"passo=0;131;0;0;5"_s,
    u"passo=0;132;0;0;2"_s,
    u"passo=0;134;0;0;654321"_s,
    u"passo=0;135;0;0;AUT123"_s,
    u"passo=0;105;0;0;20240229143005"_s,
    u"passo=0;121;0;0;VIA CLIENTE DOC=654321 NSU"_s,
    u"passo=0;122;0;0;VIA LOJA"_s,
    u"passo=0;101;0;0;TRANSACAO APROVADA"_s,
    u"fim=0"_s,
};

}  // namespace

// A sale of 12.34 is configured and started with the settings, fills the
// result fields from the dialogue and leaves the trace file with the coupon,
// the document and "APROVADA" until it is confirmed; the message window is
// closed and the pin pad's message written back at the end.
TEST_F(TefDedicado, ApprovedSaleFillsTheResultsUntilConfirmed)
{
    roteiro(kVendaAprovada);
    TTefDedicado tef(tempos);
    ASSERT_TRUE(tef.FGerenciadorAtivo(2));
    ASSERT_TRUE(tef.FRealizaTransacao(2, u"0000000041"_s, u"123"_s, 12.34));

    EXPECT_THAT(chamadasDe(u"ConfiguraIntSiTefInterativoEx"_s),
                Contains(u"10.0.0.9|00000001|PDV001|0|[VersaoAutomacaoCielo=QVDPRISM10;]"_s));
    EXPECT_THAT(chamadasDe(u"IniciaFuncaoSiTefInterativo"_s),
                ElementsAre(u"0|1234|123|20260305|090807|CAIXA1|"_s + kRestricoesCartao));
    EXPECT_EQ(tef.NomeRede, u"Redecard - Mastercard"_s);
    EXPECT_EQ(tef.NumeroDocumento, u"654321"_s);
    EXPECT_EQ(tef.Identificacao, u"654321"_s);
    EXPECT_EQ(tef.CodigoAutorizacao, u"AUT123"_s);
    EXPECT_EQ(tef.DataTransacao, QDate(2024, 2, 29));
    EXPECT_EQ(tef.HoraTransacao, u"14:30:05"_s);
    EXPECT_EQ(tef.MensagemOperador, u"TRANSACAO APROVADA"_s);
    EXPECT_THAT(tef.Comprovante, ElementsAre(u"VIA CLIENTE DOC=654321 NSU"_s, u"VIA LOJA"_s));
    EXPECT_THAT(tef.ViaCliente, ElementsAre(u"VIA CLIENTE DOC=654321 NSU"_s));
    EXPECT_THAT(tef.ViaLoja, ElementsAre(u"VIA LOJA"_s));
    EXPECT_DOUBLE_EQ(tef.Valor, 12.34);
    EXPECT_EQ(tef.Cupom, u"123"_s);
    QString documento;
    ASSERT_TRUE(tef.FRetornaDocumento(documento));
    EXPECT_EQ(documento, u"654321"_s);
    ASSERT_EQ(mostradas.size(), 1);
    EXPECT_EQ(mostradas[0].titulo, u"Venda Credito"_s);
    EXPECT_EQ(mostradas[0].texto, u"Processando..."_s);
    EXPECT_FALSE(mostradas[0].cancelar);
    EXPECT_EQ(janelasAbertas, 0);
    EXPECT_THAT(chamadasDe(u"EscreveMensagemPermanentePinPad"_s), ElementsAre(u"MOVANTA"_s));
    EXPECT_THAT(textos(), IsEmpty());
    EXPECT_TRUE(tef.FVerificaTransacaoPendente());
    EXPECT_THAT(trace(), ElementsAre(u"123"_s, u"654321"_s, u"APROVADA"_s));

    ASSERT_TRUE(tef.FConfirmaTransacao(2));
    EXPECT_FALSE(tef.FVerificaTransacaoPendente());
    EXPECT_THAT(chamadasDe(u"FinalizaTransacaoSiTefInterativo"_s), ElementsAre(u"1|123|20260305|090807"_s));
}

// The result fields' other forms: a date of zeros is today's, amounts come as
// a number or in cents, a network by name, and a code that is not a number
// names institution 0.
TEST_F(TefDedicado, ResultFieldForms)
{
    struct Caso {
        QStringList passos;
        QDate data;
        double valor;
        QString rede;
    };
    const QList<Caso> casos{
        {{u"passo=0;105;0;0;00000000143005"_s, u"passo=0;146;0;0;7,5"_s}, QDate(2026, 3, 5), 7.5, {}},
        {{u"passo=0;591;0;0;1234"_s, u"passo=0;590;0;0;REDE X"_s}, {}, 12.34, u"REDE X"_s},
        {{u"passo=0;131;0;0;XX"_s, u"passo=0;132;0;0;99"_s, u"passo=0;146;0;0;abc"_s}, {}, 1.0,
         u"Outra, não definida - "_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.passos.join(u' ').toStdString());
        roteiro(caso.passos + QStringList{u"fim=0"_s});
        TTefDedicado tef(tempos);
        ASSERT_TRUE(tef.FRealizaTransacao(2, u"1"_s, u"9"_s, 1.0));
        EXPECT_EQ(tef.DataTransacao, caso.data);
        EXPECT_DOUBLE_EQ(tef.Valor, caso.valor);
        EXPECT_EQ(tef.NomeRede, caso.rede);
        EXPECT_EQ(tef.HoraTransacao.isEmpty(), !caso.data.isValid());
        tef.FConfirmaTransacao(2);
    }
}

// A menu, a typed answer with a step back, an amount and a question go
// through the operator's forms and the TEF box, and each answer goes back to
// the library with the continue flag; a short text is a box, a long one the
// "Consulta CDC" form.
TEST_F(TefDedicado, MenuAndDataRequestsAnsweredByTheOperator)
{
    const QString texto150(150, u'a');
    const QString texto151(151, u'b');
    roteiro({u"passo=4;0;0;0;Selecione a forma"_s, u"passo=21;0;1;1;1:Credito;2:Debito;"_s,
             u"passo=14;0;0;0;"_s, u"passo=30;512;4;19;Digite o numero do cartao"_s,
             u"passo=30;512;4;19;Digite o numero do cartao"_s, u"passo=34;504;1;12;Valor da compra"_s,
             u"passo=20;0;0;0;Confirma a compra?"_s, u"passo=22;0;0;0;"_s + texto150,
             u"passo=22;0;0;0;"_s + texto151, u"fim=0"_s});
    dialogos.respostas = {{IDialogosTefDedicado::ResultadoOk, u"1"_s},
                          {IDialogosTefDedicado::ResultadoVoltar, u"ignorada"_s},
                          {IDialogosTefDedicado::ResultadoOk, u"4111111111111111"_s},
                          {IDialogosTefDedicado::ResultadoOk, u"12,34"_s}};
    respostas.enqueue(RespostaTefSim);
    TTefDedicado tef(tempos);
    ASSERT_TRUE(tef.FRealizaTransacao(2, u"7"_s, u"55"_s, 12.34));

    ASSERT_EQ(dialogos.pedidos.size(), 4);
    EXPECT_EQ(dialogos.pedidos[0].titulo, u"Selecione a forma"_s);
    EXPECT_EQ(dialogos.pedidos[0].texto, u"1:Credito;2:Debito;"_s);
    EXPECT_EQ(dialogos.pedidos[0].comando, 21);
    EXPECT_EQ(dialogos.pedidos[1].titulo, QString()) << "command 14 clears the title";
    EXPECT_EQ(dialogos.pedidos[1].tipoCampo, 512);
    EXPECT_EQ(dialogos.pedidos[1].minimo, 4);
    EXPECT_EQ(dialogos.pedidos[1].maximo, 19);
    EXPECT_EQ(dialogos.pedidos[3].comando, 34);
    // After each step: the flag and the buffer the library received.
    const QStringList continua = chamadasDe(u"ContinuaFuncaoSiTefInterativo"_s);
    ASSERT_EQ(continua.size(), 10);
    EXPECT_EQ(continua[2], u"0|1"_s);
    EXPECT_EQ(continua[4], u"1|Digite o numero do cartao"_s) << "back: the flag is 1 and nothing is answered";
    EXPECT_EQ(continua[5], u"0|4111111111111111"_s);
    EXPECT_EQ(continua[6], u"0|12,34"_s);
    EXPECT_EQ(continua[7], u"0|0"_s) << "Sim answers 0";
    ASSERT_EQ(caixas.size(), 2);
    EXPECT_EQ(caixas[0].texto, u"Confirma a compra?"_s);
    EXPECT_EQ(caixas[0].tipo, u"Confirmação"_s);
    EXPECT_EQ(caixas[0].botoes, BotoesTefSimNao);
    EXPECT_EQ(caixas[1].texto, texto150);
    EXPECT_THAT(dialogos.consultasCdc, ElementsAre(texto151));
}

// The operator cancels a request: "Cancelado pelo operador.", the library is
// told not to confirm the coupon, and nothing stays open. The message window
// offers "Cancelar" only when it is new and waits for the card or the
// password; confirmed, the library's next command 23 stops the function.
TEST_F(TefDedicado, OperatorCancelsFromARequestOrTheMessageWindow)
{
    roteiro({u"passo=21;0;1;1;1:Credito;2:Debito;"_s, u"fim=0"_s});
    {
        TTefDedicado tef(tempos);
        EXPECT_FALSE(tef.FRealizaTransacao(2, u"7"_s, u"321"_s, 5.0));
        EXPECT_EQ(textos(), QStringList{u"Cancelado pelo operador."_s});
        EXPECT_DOUBLE_EQ(tef.Valor, 0);
        EXPECT_FALSE(tef.FVerificaTransacaoPendente());
    }
    EXPECT_THAT(chamadasDe(u"FinalizaTransacaoSiTefInterativo"_s), ElementsAre(u"0|321|20260305|090807"_s));

    caixas.clear();
    pressionarCancelar = true;
    respostas.enqueue(RespostaTefSim);
    roteiro({u"passo=3;0;0;0;Processando"_s, u"passo=3;0;0;0;INSIRA OU PASSE O CARTAO NA LEITORA"_s,
             u"passo=23;0;0;0;"_s, u"passo=11;0;0;0;"_s, u"passo=3;0;0;0;Aguarde a senha."_s, u"passo=11;0;0;0;"_s,
             u"passo=3;0;0;0;Insira ou passe o cartao na LEITORA"_s, u"passo=23;0;0;0;"_s,
             u"passo=3;0;0;0;nunca mostrada"_s, u"fim=0"_s});
    TTefDedicado tef(tempos);
    EXPECT_FALSE(tef.FRealizaTransacao(2, u"8"_s, u"322"_s, 5.0));
    QList<bool> botoes;
    QStringList mostrados;
    for (const Mensagem& m : mostradas) {
        mostrados << m.texto;
        botoes << m.cancelar;
    }
    EXPECT_THAT(mostrados, ElementsAre(u"Processando"_s, u"INSIRA OU PASSE O CARTAO NA LEITORA"_s,
                                       u"Aguarde a senha."_s, u"Insira ou passe o cartao na LEITORA"_s));
    EXPECT_THAT(botoes, ElementsAre(false, false, false, true));
    EXPECT_EQ(textos(), QStringList{u"Cancelar operação?"_s});
    EXPECT_EQ(janelasAbertas, 0);
    EXPECT_FALSE(tef.FVerificaTransacaoPendente());
    EXPECT_THAT(chamadasDe(u"FinalizaTransacaoSiTefInterativo"_s), ElementsAre(u"0|322|20260305|090807"_s));
}

// Each failure tells the operator the reason the library gave and leaves no
// transaction open: no library, a configuration refused, a start refused, a
// function refused or stopped by the library.
TEST_F(TefDedicado, FailuresLeaveNothingOpen)
{
    struct Caso {
        const char* nome;
        QString biblioteca;
        QStringList roteiro;
        bool gerenciador;
        QStringList caixas;
        QStringList finaliza;
    };
    const QString simulado = QString::fromUtf8(MOVANTA_SITEF_SIMULADO);
    const QList<Caso> casos{
        {"no library", programa.arquivo(u"nao_existe.so"_s), {}, false, {kSemBiblioteca, kSemBiblioteca}, {}},
        {"configuration 1", simulado, {u"configura=1"_s}, false,
         {u"Configuração inválida para o SiTef !\rMotivo: Endereço IP inválido ou não resolvido !"_s}, {}},
        {"configuration with an unknown code", simulado, {u"configura=99"_s}, false,
         {u"Configuração inválida para o SiTef !\rMotivo: "_s}, {}},
        {"start -5", simulado, {u"inicia=-5"_s}, true,
         {u"Inicialização do TEF não concluída.\rMotivo: Sem comunicação com o SiTef !"_s}, {}},
        {"start refused", simulado, {u"inicia=3"_s}, true,
         {u"Inicialização do TEF não concluída.\rMotivo: Negada pelo autorizador !"_s}, {}},
        {"start 0", simulado, {u"inicia=0"_s}, true,
         {u"Inicialização do TEF não concluída.\rMotivo: Erro detectado internamente na rotina !"_s}, {}},
        {"refused by the library", simulado, {u"passo=3;0;0;0;TRANSACAO NEGADA"_s, u"fim=5"_s}, true, {}, {}},
        {"stopped by the library", simulado, {u"fim=-40"_s}, true, {}, {u"0|99|20260305|090807"_s}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        configura(caso.biblioteca);
        roteiro(caso.roteiro);
        caixas.clear();
        TTefDedicado tef(tempos);
        EXPECT_EQ(tef.FGerenciadorAtivo(2), caso.gerenciador);
        // The screen goes no further when the manager is not active; without
        // the library the sale is tried all the same.
        if (caso.gerenciador || caso.biblioteca != simulado) {
            EXPECT_FALSE(tef.FRealizaTransacao(2, u"1"_s, u"99"_s, 10.0));
        }
        EXPECT_EQ(textos(), caso.caixas);
        EXPECT_FALSE(tef.FVerificaTransacaoPendente());
        EXPECT_FALSE(QFile::exists(TTefDedicado::ArquivoTrace()));
        EXPECT_EQ(janelasAbertas, 0);
        EXPECT_EQ(chamadasDe(u"FinalizaTransacaoSiTefInterativo"_s), caso.finaliza);
    }
}

// The other functions: the administrative menu (110, coupon = the
// identification), a cheque query (its authentication told to the operator)
// and a cancellation with the cancelled sale's date and time; none of them
// leaves a trace file.
TEST_F(TefDedicado, AdministrativeChequeAndCancellationFunctions)
{
    roteiro({u"fim=0"_s});
    TTefDedicado tef(tempos);
    EXPECT_FALSE(tef.FModuloAdministrativo(2, {}));
    ASSERT_TRUE(tef.FModuloAdministrativo(2, u"0000000012"_s));
    roteiro({u"passo=0;120;0;0;AUTENT-998"_s, u"fim=0"_s});
    ASSERT_TRUE(tef.FConsultaCheque(2, u"1"_s, u"44"_s, 250.5, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_EQ(textos(), QStringList{u"Número da Autenticação: \rAUTENT-998"_s});
    roteiro({u"fim=0"_s});
    ASSERT_TRUE(tef.FCancelaTransacao(2, u"CHEQUE"_s, 250.5, {}, u"44"_s, QDate(2025, 12, 31), u"10:20:30"_s));
    const QStringList inicio = chamadasDe(u"IniciaFuncaoSiTefInterativo"_s);
    EXPECT_THAT(inicio, ElementsAre(u"200|25050|44|20251231|102030|CAIXA1|"_s + kRestricoesCheque));
    roteiro({u"fim=0"_s});
    ASSERT_TRUE(tef.FCancelaTransacao(2, u"CARTAO"_s, 1.0, {}, u"45"_s, QDate(2025, 12, 31), u"102030"_s));
    EXPECT_THAT(chamadasDe(u"IniciaFuncaoSiTefInterativo"_s),
                ElementsAre(u"200|100|45|20251231|102030|CAIXA1|"_s + kRestricoesCartao));
    EXPECT_FALSE(tef.FVerificaTransacaoPendente());
}

// The program stops between the approval and the confirmation: the trace file
// shows the transaction open, and the next driver confirms it after asking the
// operator to reprint the last coupon. A sale that was not approved is just
// dropped.
TEST_F(TefDedicado, StopAfterApprovalIsSettledByTheNextDriver)
{
    roteiro(kVendaAprovada);
    {
        TTefDedicado antes(tempos);
        ASSERT_TRUE(antes.FRealizaTransacao(2, u"0000000041"_s, u"123"_s, 10.0));
    }
    roteiro({});
    TTefDedicado depois(tempos);
    ASSERT_TRUE(depois.FVerificaTransacaoPendente());
    ASSERT_TRUE(depois.PVerificaUltimaTransacao());
    EXPECT_EQ(textos(), QStringList{u"Transação TEF efetuada. Favor reimprimir último cupom.\rCaso Cielo utilizar "
                                    u"apenas 6 últimos dígitos.\rNSU: 654321"_s});
    EXPECT_THAT(chamadasDe(u"FinalizaTransacaoSiTefInterativo"_s), ElementsAre(u"1|123|20260305|090807"_s));
    EXPECT_FALSE(depois.FVerificaTransacaoPendente());
    EXPECT_FALSE(depois.PVerificaUltimaTransacao());

    caixas.clear();
    QFile f(TTefDedicado::ArquivoTrace());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("124\r\n");
    f.close();
    roteiro({});
    ASSERT_TRUE(depois.PVerificaUltimaTransacao());
    EXPECT_THAT(textos(), IsEmpty());
    EXPECT_THAT(chamadas(), IsEmpty());
    EXPECT_FALSE(depois.FVerificaTransacaoPendente());
}

// With the trace on, the library's calls and the dialogue are traced; the
// supervisor's password the operator types is in neither the trace nor the
// library's record.
TEST_F(TefDedicado, TraceWithoutTheSupervisorPassword)
{
    programa.escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nLOG=SIM\n"_s);
    roteiro({u"passo=21;500;4;12;Senha do supervisor"_s, u"passo=3;0;0;0;Senha conferida"_s, u"fim=0"_s});
    dialogos.respostas = {{IDialogosTefDedicado::ResultadoOk, u"Segredo#77"_s}};
    TTefDedicado tef(tempos);
    ASSERT_TRUE(tef.FRealizaTransacao(2, u"1"_s, u"77"_s, 3.0));
    const QString texto = log();
    EXPECT_TRUE(texto.contains(u"Retorno de ConfiguraIntSiTefInterativoEx = 0\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Retorno de IniciaFuncaoSiTefInterativo = 10000\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Comando 21, campo 500: Senha do supervisor\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Resposta do operador informada.\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Comando 3, campo 0: Senha conferida\r\n"_s));
    EXPECT_FALSE(texto.contains(u"Segredo#77"_s));
    EXPECT_FALSE(chamadas().join(u'\n').contains(u"Segredo#77"_s));
    EXPECT_THAT(chamadasDe(u"ContinuaFuncaoSiTefInterativo"_s), Contains(u"0|***"_s));
}

}  // namespace teste_sales_tef_tef_dedicado_test
