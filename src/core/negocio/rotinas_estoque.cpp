/*
 * Records stock movements through stored procedures, checks what was recorded and keeps a digest
 * of each product's stock. Both FGrava functions share gravarMvGeral, which runs the procedure
 * with retries on lock conflicts and then refreshes the digest in the same transaction.
 * PVerificaGravacaoMvGeral compares the stored quantities with the expected one afterwards,
 * logging and raising on a difference. The remaining routines convert quantities, reprocess
 * movements and read the stock left by the last movement. Some failures end in a message and
 * false, others in an exception, so check each routine before changing its callers.
 */
#include "core/negocio/rotinas_estoque.h"

#include "core/negocio/consultas_estoque.h"
#include "core/negocio/consultas_registros.h"
#include "core/negocio/compprod_estoque.h"
#include "core/conexao/db_movanta.h"
#include "core/conexao/query_bde_dbexpress.h"
#include "core/funcoes/relogio.h"
#include "core/db/custom_connection.h"
#include "core/db/database.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cmath>

namespace {

// isc_except: a user exception raised by a procedure or trigger. The status
// vector then carries the exception's name, which the engine prints on a
// line of its own ("-ENAO_ACHOU_MVGERAL") after "exception N".
constexpr qint64 kGdsExcecaoUsuario = 335544517;

// The quantities of the stock are kept to four decimal places; a written
// quantity that differs from the expected one by less than half of the last
// place is the same quantity (the conversion factors of the procedures leave
// binary noise below it).
constexpr double kToleranciaQuantidade = 0.00005;

// Base of the temporary file name in PGeraEspelhoEstoque, which adds a number when the name is
// taken.
const QString kEspelhoBase = QStringLiteral("EspelhoEstoque");


// Finds the parameter by name or creates it as an input of unknown type, so callers can set values
// on a component whose parameters were not described beforehand. The setter called on the result
// then supplies the value.
TParam& parametroProc(TStoredProc& Proc, const QString& nome)
{
    if (TParam* p = Proc.ParamByName(nome))
        return *p;
    return Proc.Params().CreateParam(ftUnknown, nome, ptInput);
}

QString numeroErroEstoque(double valor)
{
    return formatarMascara(QStringLiteral("#,##0.00"), valor);
}

// The engine's messages of a database failure, one per line of its status,
// each preceded by a carriage return.
QString mensagensDoBancoEstoque(const db::EDatabaseError& e)
{
    QString texto;
    for (QString linha : e.Message().split(QLatin1Char('\n'))) {
        linha = linha.trimmed();
        // The engine puts a dash before its secondary lines. "exception 3" followed by
        // "-ENAO_ACHOU_MVGERAL" becomes "\rexception 3\rENAO_ACHOU_MVGERAL".
        if (linha.startsWith(QLatin1Char('-')))
            linha.remove(0, 1);
        texto += QLatin1Char('\r') + linha;
    }
    return texto;
}

// The text a stock procedure's failure is shown with: its translation or,
// without one, the engine's messages.
QString textoFalhaProcedimento(const db::EDatabaseError& e)
{
    QString texto;
    // An empty result means there is no translation, which is the signal to fall back to the raw
    // messages.
    FTraduzErroMvGeral(e, texto);
    return texto.isEmpty() ? mensagensDoBancoEstoque(e) : texto;
}

// Common body of the two FGrava_MvGeral variants. The bde flag turns on the log, is handed to the
// retry routine for the same purpose, and selects the shorter advice after a failed entry. An
// invalid operation, an invalid date or a failed write shows a message and answers false.
bool gravarMvGeral(bool bde, TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd,
                   const QString& CodGrade, const QString& Dt_Movimento, const QString& TipoAgente,
                   const QString& CodigoAgente, const QString& TipoMov, const QString& Documento, double Quantidade,
                   double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                   const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                   const QString& Baixar_Outro_Produto, const QString& Operacao)
{
    TLogArquivo* log = bde ? GetLogArquivo() : nullptr;
    if (log)
        log->Debug(nullptr, QStringLiteral("Inicio FGrava_MvGeral [funcoes]"));

    // The operation letter picks both the verb for the date message and the opening of the failure
    // message. An unknown letter is refused before the procedure is touched.
    QString verbo, abertura;
    if (Operacao == QLatin1String("I")) {
        verbo = QStringLiteral("incluir");
        abertura = QStringLiteral("Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r");
    } else if (Operacao == QLatin1String("A")) {
        verbo = QStringLiteral("alterar");
        abertura = QStringLiteral("Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:\r");
    } else if (Operacao == QLatin1String("E")) {
        verbo = QStringLiteral("excluir");
        abertura = QStringLiteral("Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:\r");
    } else {
        TMessageUtil::MostrarInformacao(QStringLiteral("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"));
        return false;
    }

    // Checked before any parameter is set, so a bad date leaves the component as it was.
    const std::optional<QDate> data = conversaoTexto::lerData(Dt_Movimento);
    if (!data) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Erro ao tentar ") + verbo
                                        + QStringLiteral(" na MvGeral: \"A data do movimento é inválida!\""));
        return false;
    }

    parametroProc(Proc, QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    parametroProc(Proc, QStringLiteral("PCODPROD")).SetAsString(CodProd);
    parametroProc(Proc, QStringLiteral("PCODGRADE")).SetAsString(CodGrade);
    parametroProc(Proc, QStringLiteral("PDT_MOVIMENTO")).SetAsDateTime(data->startOfDay());
    parametroProc(Proc, QStringLiteral("PTIPOAGENTE")).SetAsString(TipoAgente);
    parametroProc(Proc, QStringLiteral("PCODIGOAGENTE")).SetAsString(CodigoAgente);
    parametroProc(Proc, QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
    parametroProc(Proc, QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    parametroProc(Proc, QStringLiteral("PQUANTIDADE")).SetAsFloat(Quantidade);
    parametroProc(Proc, QStringLiteral("PPRECOCUSTO")).SetAsFloat(PrecoCusto);
    parametroProc(Proc, QStringLiteral("PPRECOVENDA")).SetAsFloat(PrecoVenda);
    parametroProc(Proc, QStringLiteral("PPRECOENTRADA")).SetAsFloat(PrecoEntrada);
    parametroProc(Proc, QStringLiteral("PTURNO")).SetAsString(Turno);
    parametroProc(Proc, QStringLiteral("PUNIDADESAIDA")).SetAsString(UnidadeSaida);
    parametroProc(Proc, QStringLiteral("PCONVERTER_QUANT_PRECO")).SetAsString(Converter_Quant_Preco);
    parametroProc(Proc, QStringLiteral("PBAIXAR_OUTRO_PRODUTO")).SetAsString(Baixar_Outro_Produto);
    parametroProc(Proc, QStringLiteral("POPERACAO")).SetAsString(Operacao);

    if (log)
        log->Debug(nullptr, QStringLiteral("Executando gravação na MVGeral. Produto:") + CodProd
                                + QStringLiteral(", grade: ") + CodGrade + QStringLiteral(", documento: ") + Documento);
    try {
        const auto gravar = [&] {
            // The retry covers the procedure alone. An error in the digest step is not repeated
            // and leaves the whole block.
            PExecutaComRetentativaDeadlock([&Proc] { Proc.ExecProc(); }, bde);
            // Must come after the procedure, because the digest is built from the stock balance
            // that the movement has just changed.
            PAtualizaEspelhoEstoque(Proc.SQLConnection(), CodProd, CodGrade, CodEmpresa);
        };
        // Outside a transaction of the caller the movement and its mirror are
        // committed together or not at all: a movement kept while the message
        // below tells the user to enter it again would be entered twice.
        if (TCustomConnection* conexao = Proc.SQLConnection())
            conexao->ExecutarEmTransacao(gravar);
        else
            gravar();
    } catch (const std::exception& e) {
        // A type that is no number lets the conversion error reach the caller.
        const bool faturamento = conversaoTexto::converterInteiro(QStringLiteral("0") + TipoMov) >= 50;
        // The advice depends on the movement type: from 50 up the user is told to cancel and redo
        // the billing, below that to enter the product again. The leading "0" lets an empty type
        // count as 0, while "50" is read as "050" and still gives 50.
        QString conselho;
        if (faturamento)
            conselho = QStringLiteral("Cancele o faturamento e fature novamente o pedido!");
        else if (bde)
            conselho = QStringLiteral("Exclua o produto e inclua novamente!");
        else
            conselho = QStringLiteral("Exclua o produto e inclua novamente! OU Utilize alterar a série para todos os itens!");
        TMessageUtil::MostrarInformacao(abertura + MensagemDe(e) + QLatin1Char('\r') + conselho);
        return false;
    }
    if (log)
        log->Debug(nullptr, QStringLiteral("Fim FGrava_MvGeral [funcoes]"));
    return true;
}

}  // namespace

// A wait registered for TEsperaDeadlock takes the place of the real sleep, so the retry loop can
// run without blocking the thread.
void EsperarDeadlock(int Milissegundos)
{
    if (const auto& espera = Registro<TEsperaDeadlock>::atual())
        espera(Milissegundos);
    else
        QThread::msleep(static_cast<unsigned long>(Milissegundos));
}

// Repeats Tentativa until it succeeds, fails for another reason or the user gives up. The function
// may run many times, so it has to be repeatable from its start.
void PExecutaComRetentativaDeadlock(const std::function<void()>& Tentativa, bool RegistraLog)
{
    int tentativas = 0;
    for (;;) {
        try {
            Tentativa();
            return;
        } catch (const db::EDatabaseError& e) {
            // Just lock conflicts are worth repeating. Any other database error goes straight to
            // the caller, and exceptions of other types are not caught at all.
            if (!e.EhConflitoDeBloqueio())
                throw;
            ++tentativas;
            // The user is asked at failures 32, 64, 96 and so on. With 31 waits of 100 to 599 ms
            // before it, the first question comes after roughly 3 to 19 seconds of waiting.
            if (tentativas % 32 == 0) {
                const QString falha = QStringLiteral("Falha na gravação de estoque.\rDeadlock após %1 tentativas.").arg(tentativas);
                if (!TMessageUtil::Perguntar(falha + QStringLiteral("\rDeseja continuar tentando?"))) {
                    if (RegistraLog)
                        GetLogArquivo()->Debug(nullptr, falha);
                    // Raises the database error being handled, so the caller sees the conflict
                    // itself and not the text of the question.
                    throw;
                }
            }
        }
        // The random part, 0 to 499 ms on top of 100, keeps two stations that collided from
        // retrying in step and colliding again.
        EsperarDeadlock(100 + static_cast<int>(QRandomGenerator::global()->bounded(500)));
    }
}

// The variant that writes its start, execution and end to the log.
bool FGrava_MvGeral(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                    const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                    const QString& TipoMov, const QString& Documento, double Quantidade, double PrecoCusto,
                    double PrecoVenda, double PrecoEntrada, const QString& Turno, const QString& UnidadeSaida,
                    const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                    const QString& Operacao)
{
    return gravarMvGeral(true, Proc, CodEmpresa, CodProd, CodGrade, Dt_Movimento, TipoAgente, CodigoAgente, TipoMov,
                         Documento, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno, UnidadeSaida,
                         Converter_Quant_Preco, Baixar_Outro_Produto, Operacao);
}

// The variant without log entries. Its advice after a failed entry also offers changing the series
// of all the items.
bool FGrava_MvGeralDbx(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                       const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                       const QString& TipoMov, const QString& Documento, double Quantidade, double PrecoCusto,
                       double PrecoVenda, double PrecoEntrada, const QString& Turno, const QString& UnidadeSaida,
                       const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                       const QString& Operacao)
{
    return gravarMvGeral(false, Proc, CodEmpresa, CodProd, CodGrade, Dt_Movimento, TipoAgente, CodigoAgente, TipoMov,
                         Documento, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno, UnidadeSaida,
                         Converter_Quant_Preco, Baixar_Outro_Produto, Operacao);
}

// Runs the check on the connection that dbMovanta holds at the moment.
void PVerificaGravacaoMvGeral(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                              const QString& CodProd, const QString& TipoMov, const QString& Documento,
                              double Quantidade, bool ControlaSerie)
{
    PVerificaGravacaoMvGeral(dbMovanta::atual(), CodEmpresa, TipoAgente, CodigoAgente, CodProd, TipoMov, Documento,
                             Quantidade, ControlaSerie);
}

// Meant to run after the movement was written. Returning normally means the quantities agree; a
// difference is written to the error log and raised as an exception, which lets the caller abandon
// its transaction.
void PVerificaGravacaoMvGeral(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoAgente,
                              const QString& CodigoAgente, const QString& CodProd, const QString& TipoMov,
                              const QString& Documento, double Quantidade, bool ControlaSerie)
{
    // Service products leave before any quantity is read, so they pass whatever was recorded.
    if (TConsultasEstoque::ProdutoServico(Conexao, CodProd))
        return;

    const double gravada =
        TConsultasEstoque::QuantidadeMovimento(Conexao, CodEmpresa, TipoAgente, CodigoAgente, CodProd, TipoMov, Documento);
    // With 10 expected, 10.00004 is accepted and 10.0001 is refused. An exact comparison would
    // reject quantities that differ just by rounding in the conversion.
    const auto difere = [Quantidade](double valor) { return std::fabs(valor - Quantidade) >= kToleranciaQuantidade; };
    const QString cabecalho = QStringLiteral("Erro gravando movimentação do produto ") + CodProd
        + QStringLiteral(" do documento ") + Documento + QStringLiteral(" do tipo ") + TipoMov
        + QStringLiteral("\r\nda filial ") + CodEmpresa + QStringLiteral(", agente ") + TipoAgente + QLatin1Char(' ')
        + CodigoAgente + QStringLiteral("\r\n");
    const QString abertura = QStringLiteral("A quantidade gravada no movimento de estoque do produto ") + CodProd
        + QStringLiteral("\rdo documento ") + Documento + QStringLiteral(" na filial ") + CodEmpresa;

    if (!ControlaSerie) {
        if (!difere(gravada))
            return;
        const QString numeros = QStringLiteral("esperado: ") + numeroErroEstoque(Quantidade) + QStringLiteral("  encontrado: ")
            + numeroErroEstoque(gravada);
        // Logged before raising, so the numbers stay on file whatever the caller does with the
        // exception.
        PGravaLogErroEstoque(cabecalho + numeros);
        throw Exception(abertura + QStringLiteral(" não confere com a quantidade esperada.\r") + numeros);
    }

    // With serial control there are two totals to agree: the quantity of the movement and the
    // quantity of the serials of the document.
    const double series = TConsultasEstoque::QuantidadeSeries(Conexao, CodEmpresa, CodProd, TipoMov, Documento);
    // Both must match. With 3 expected, a movement of 3 and serials adding up to 2 still fail, and
    // the message shows all three numbers.
    if (!difere(gravada) && !difere(series))
        return;
    const QString numeros = QStringLiteral("esperado: ") + numeroErroEstoque(Quantidade) + QStringLiteral("  mov. estoque: ")
        + numeroErroEstoque(gravada) + QStringLiteral("  séries: ") + numeroErroEstoque(series);
    PGravaLogErroEstoque(cabecalho + numeros);
    throw Exception(abertura + QStringLiteral(" não confere com a quantidade esperada,\rou com os números de série gravados.\r")
                    + numeros);
}

// The date in the name starts a new file each day. It is joined directly to the folder text, which
// therefore has to end with a separator.
QString FArquivoLogErroEstoque()
{
    return plataforma::pastaPrograma() + QStringLiteral("ERRO_EST_") + relogio::hoje().toString(QStringLiteral("yyyy_MM_dd"))
        + QStringLiteral(".TXT");
}

void PGravaLogErroEstoque(const QString& Texto)
{
    QFile arquivo(FArquivoLogErroEstoque());
    const QString hora = relogio::agora().toString(QStringLiteral("hh:mm"));
    QString linhas;
    // Tested before the file is opened, because opening for append creates it and the heading
    // would then be lost.
    if (!arquivo.exists())
        linhas = QStringLiteral("Log iniciado às ") + hora + QStringLiteral("\r\n\r\n");
    linhas += hora + QStringLiteral("\r\n") + Texto + QStringLiteral("\r\n\r\n");
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName() + QLatin1Char('.'));
    // Converted to Windows-1252 before writing, the encoding the digest file in
    // PGeraEspelhoEstoque also uses.
    arquivo.write(plataforma::win1252::codificarComPerda(linhas));
}

// CodProd, Quantidade, Preco, Desconto and UnidadeSaida are both input and output: the procedure's
// results replace them. A database error is shown to the user and answers false, while exceptions
// of other types reach the caller.
bool FConverteQuantidadePreco(TStoredProc& Proc, QString& CodProd, double& Quantidade, double& Preco,
                              double& Desconto, QString& UnidadeSaida, const QString& TipoMov,
                              const QString& ConverterQuantPrecoDesc, const QString& BaixarOutroProduto)
{
    try {
        // Passed by position: the procedure's declaration of this database
        // names its arguments its own way.
        QStringList entradas, saidas;
        // Fetches the names of the inputs and outputs as lists, so that values can be matched to
        // them by position.
        TConsultasEstoque::ParametrosProcedimento(Proc.SQLConnection(), Proc.StoredProcName, entradas, saidas);
        // This order is the contract with the procedure. Moving an item here would silently send
        // it to another argument.
        const QList<QVariant> valores = {CodProd, Quantidade, Preco, Desconto, UnidadeSaida,
                                         TipoMov, ConverterQuantPrecoDesc, BaixarOutroProduto};
        // Removes parameters left by an earlier use of the component, so that just the names
        // fetched above are sent.
        Proc.Params().Clear();
        // Stops at the shorter list, so a procedure that declares six inputs receives the first
        // six values and nothing more.
        for (qsizetype i = 0; i < entradas.size() && i < valores.size(); ++i)
            parametroProc(Proc, entradas[i]).Value = valores[i];
        Proc.ExecProc();
        // Gives null for an output the procedure does not have, and the tests below then leave the
        // caller's value as it came in.
        auto saida = [&](int i) -> TParam* { return i < saidas.size() ? Proc.ParamByName(saidas[i]) : nullptr; };
        if (TParam* p = saida(0))
            CodProd = p->AsString();
        if (TParam* p = saida(1))
            Quantidade = p->AsFloat();
        if (TParam* p = saida(2))
            Preco = p->AsFloat();
        if (TParam* p = saida(3))
            Desconto = p->AsFloat();
        if (TParam* p = saida(4))
            UnidadeSaida = p->AsString();
        return true;
    } catch (const db::EDatabaseError& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro ao tentar converter a quantidade do produto \"")
                                    + CodProd + QStringLiteral("\":\r") + textoFalhaProcedimento(e));
        return false;
    }
}

// Runs the reprocessing for as narrow a scope as the filters allow. False means the date was
// invalid or the database failed, and the user has been told in either case.
bool FReprocessaMvGeral(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd,
                        const QString& CodGrade, const QString& Dt_Movimento, const QString& TipoAgente,
                        const QString& CodigoAgente, const QString& TipoMov, const QString& Documento,
                        int Sequencia, const QString& Operacao)
{
    // The second text is what a date field with an input mask holds when nothing was typed, so it
    // counts as no date.
    const bool temData = !Dt_Movimento.isEmpty() && Dt_Movimento != QLatin1String("  /  /    ");
    std::optional<QDate> data;
    if (temData) {
        // A date that was typed but is wrong stops here. Dropping it instead would reprocess more
        // than the user asked for.
        data = conversaoTexto::lerData(Dt_Movimento);
        if (!data) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Este reprocessamento da MvGeral não será realizado, uma vez que a data do movimento informada p/ o "
                "mesmo está inválida!"));
            return false;
        }
    }

    // A filter left out goes as null: values of an earlier call on the same
    // component never stand in for it.
    for (int i = 0; i < Proc.Params().Count(); ++i)
        Proc.Params()[i].Clear();
    // The filters form a chain from the branch down to the sequence, and a gap cuts off everything
    // after it. With a branch and a variant but no product, just PCODEMPRESA is sent and the
    // variant is ignored.
    bool cadeia = !CodEmpresa.isEmpty();
    if (cadeia)
        parametroProc(Proc, QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    cadeia = cadeia && !CodProd.isEmpty();
    if (cadeia)
        parametroProc(Proc, QStringLiteral("PCODPROD")).SetAsString(CodProd);
    cadeia = cadeia && !CodGrade.isEmpty();
    if (cadeia)
        parametroProc(Proc, QStringLiteral("PCODGRADE")).SetAsString(CodGrade);
    cadeia = cadeia && temData;
    if (cadeia)
        parametroProc(Proc, QStringLiteral("PDT_MOVIMENTO")).SetAsDateTime(data->startOfDay());
    // These four go together or not at all, so a missing document also holds back the agent, the
    // agent's code and the type.
    cadeia = cadeia && !TipoAgente.isEmpty() && !CodigoAgente.isEmpty() && !TipoMov.isEmpty() && !Documento.isEmpty();
    if (cadeia) {
        parametroProc(Proc, QStringLiteral("PTIPOAGENTE")).SetAsString(TipoAgente);
        parametroProc(Proc, QStringLiteral("PCODIGOAGENTE")).SetAsString(CodigoAgente);
        parametroProc(Proc, QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
        parametroProc(Proc, QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    }
    // Zero stands for no sequence, and the movement filters above then apply without it.
    cadeia = cadeia && Sequencia != 0;
    if (cadeia)
        parametroProc(Proc, QStringLiteral("PSEQUENCIA")).SetAsInteger(Sequencia);
    // Outside the chain: the operation is sent even when every filter was left out.
    parametroProc(Proc, QStringLiteral("POPERACAO")).SetAsString(Operacao);

    try {
        Proc.ExecProc();
        return true;
    } catch (const db::EDatabaseError& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro durante o reprocessamento da MvGeral:\r")
                                    + textoFalhaProcedimento(e));
        return false;
    }
}

// Recognises two named exceptions of the stock procedures. For other errors Texto comes back
// empty, which callers must read as no translation.
void FTraduzErroMvGeral(const std::exception& E, QString& Texto)
{
    // Cleared first so that a text from an earlier call cannot pass for the translation of this
    // error.
    Texto.clear();
    const auto* erro = dynamic_cast<const db::EDatabaseError*>(&E);
    // Without the user exception code in the status, the lines are not searched, even if one of
    // them happens to hold a known name.
    if (!erro || !erro->TemGds(kGdsExcecaoUsuario))
        return;
    for (const QString& linha : erro->Message().split(QLatin1Char('\n'))) {
        // The whole line is compared, dash included, after trimming the spaces and any carriage
        // return around it.
        const QString nome = linha.trimmed();
        if (nome == QLatin1String("-ENAO_ACHOU_CODPROD")) {
            Texto = QStringLiteral("Código de Produto não cadastrado.");
            return;
        }
        if (nome == QLatin1String("-ENAO_ACHOU_MVGERAL")) {
            Texto = QStringLiteral("Movimento não localizado na MvGeral.");
            return;
        }
    }
}

// Works in two steps on the same query: the first finds the day and highest sequence of the last
// movement, the second opens that movement. Query is left open on the result for the caller to
// read.
void PAbreUltimoMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                          const QString& CodGrade, const QString& Data)
{
    const QDateTime data = conversaoTexto::converterData(Data).startOfDay();
    TConsultasEstoque::AbreDiaUltimoMovimento(Query, CodEmpresa, CodProd, CodGrade, data);
    // With no movement the empty result of the first step stays in place, so the caller can test
    // Eof.
    if (Query.Eof())
        return;
    // Both values are copied out before AbreMovimento points the query at another statement, after
    // which these fields are no longer there to read.
    const QDateTime dia = Query.FieldByName(QStringLiteral("Dt_Movimento")).AsDateTime();
    const int sequencia = Query.FieldByName(QStringLiteral("Sequencia_Max")).AsInteger();
    TConsultasEstoque::AbreMovimento(Query, CodEmpresa, CodProd, CodGrade, dia, sequencia);
}

// Derives the stock, average price and cost from the last movement that PAbreUltimoMovimento
// finds, then puts the caller's query back as it was.
void PRetornaEstoqueAnterior(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                             const QString& CodGrade, const QString& Data, double& PrecoMedio, double& Estoque,
                             double& PrecoCusto)
{
    // Missing input returns with the three outputs untouched, unlike a search that finds nothing,
    // which sets them to zero.
    if (CodEmpresa.isEmpty() || CodProd.isEmpty() || CodGrade.isEmpty() || Data.isEmpty())
        return;
    TEstadoQuery estado = PSalvaEstadoQuery(Query);
    try {
        PAbreUltimoMovimento(Query, CodEmpresa, CodProd, CodGrade, Data);
        if (Query.Eof()) {
            PrecoMedio = Estoque = PrecoCusto = 0;
        } else {
            const double anterior = Query.FieldByName(QStringLiteral("EstoqAnt")).AsFloat();
            const double quantidade = Query.FieldByName(QStringLiteral("Quantidade")).AsFloat();
            // Movement types above 50 are exits.
            const bool saida = conversaoTexto::converterInteiro(Query.FieldByName(QStringLiteral("TipoMov")).AsString()) > 50;
            // The row holds the stock before the movement, so the movement still has to be
            // applied. With EstoqAnt 10 and Quantidade 3, an exit gives 7 and an entry 13.
            Estoque = saida ? anterior - quantidade : anterior + quantidade;
            PrecoMedio = Query.FieldByName(QStringLiteral("PrecoMedio")).AsFloat();
            PrecoCusto = Query.FieldByName(QStringLiteral("PrecoCusto")).AsFloat();
        }
    } catch (const std::exception&) {
        // A failure gives the same zeros as having no movement, so the caller cannot tell the two
        // apart.
        PrecoMedio = Estoque = PrecoCusto = 0;
    }
    // Reached after success and after a caught failure alike, because the handler above does not
    // raise again.
    PRestauraEstadoQuery(Query, estado);
}

double FCalculaValorLiquido(double Quantidade, double PrecoUnit, double DescontoUnit, double PercentualDesconto)
{
    // The unit discount comes off before multiplying, and the percentage applies to what remains.
    // For 2 units at 10 with 1 off each and 10 percent, the gross is 18, the discount 1.80 and the
    // result 16.20.
    const double bruto = (PrecoUnit - DescontoUnit) * Quantidade;
    return bruto - FTruncaDecimais(2, bruto * PercentualDesconto / 100);
}

QString FMD5Arquivo(const QString& NomeArquivo)
{
    return MD5ParaTexto(MD5DeArquivo(NomeArquivo));
}

void PRetornaDescricaoProduto(TCustomConnection* Conexao, const QString& CodProd, QString& Descricao)
{
    Descricao = TConsultasEstoque::DescricaoProduto(Conexao, CodProd);
}

double FEstoqueGrade(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                     const QString& CodEmpresa)
{
    return ICompprodEstoque::Exigido().Estoque(Conexao, CodProd, CodGrade, CodEmpresa);
}

// Writes a small stock statement to a temporary file and returns the MD5 of that file in Digest.
// The file exists just for this calculation and is removed before returning.
void PGeraEspelhoEstoque(const QString& CodProd, const QString& Descricao, const QString& Data, double Estoque,
                         QString& Digest)
{
    const QString linha = QString(44, QLatin1Char('-'));
    // The digest covers every character here, including rulers, labels, number format and line
    // breaks. Any change to the layout gives a different digest for the same stock.
    const QStringList linhas = {linha,
                                QStringLiteral("Codigo Mercadoria: ") + CodProd,
                                linha,
                                QStringLiteral("Descricao Mercadoria: ") + Descricao,
                                linha,
                                QStringLiteral("Quantidade Estoque: ") + formatarMascara(QStringLiteral("0.000"), Estoque),
                                linha,
                                QStringLiteral("Data Estoque: ") + Data,
                                linha};
    const QString pasta = plataforma::pastaPrograma();
    QString nome = pasta + kEspelhoBase + QStringLiteral(".txt");
    // Looks for the first free name, EspelhoEstoque.txt, then EspelhoEstoque1.txt and so on, so
    // that a file already in the folder is not overwritten.
    for (int i = 1; QFile::exists(nome); ++i)
        nome = pasta + kEspelhoBase + QString::number(i) + QStringLiteral(".txt");

    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + nome + QLatin1Char('.'));
    arquivo.write(plataforma::win1252::codificarComPerda(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // Closing flushes the buffered text to disk. Without it the digest could be taken from an
    // incomplete file.
    arquivo.close();
    try {
        Digest = FMD5Arquivo(nome);
    } catch (...) {
        // Removes the file on failure too, otherwise each failed calculation would leave one
        // behind and push the next to a higher number.
        QFile::remove(nome);
        throw;
    }
    QFile::remove(nome);
}

// Reads the current balance and description, builds the digest and stores it for that product,
// variant and branch. Call it after the stock has changed, as gravarMvGeral does.
void PAtualizaEspelhoEstoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                             const QString& CodEmpresa)
{
    const double estoque = FEstoqueGrade(Conexao, CodProd, CodGrade, CodEmpresa);
    QString descricao;
    PRetornaDescricaoProduto(Conexao, CodProd, descricao);
    QString digest;
    // The date in the statement is the movement date of the login, not the date of the movement
    // being recorded.
    PGeraEspelhoEstoque(CodProd, descricao, ValoresLogin().DataMovimento, estoque, digest);
    try {
        ICompprodEstoque::Exigido().GravaEspelho(Conexao, CodProd, CodGrade, CodEmpresa, digest);
    } catch (const std::exception& e) {
        // Just a failure to store the digest gets this heading. Errors from reading the stock or
        // writing the file reach the caller with their own text.
        throw Exception(QStringLiteral("Erro ao inserir o MD5 da relação das mercadorias em estoque.\r") + MensagemDe(e));
    }
}
