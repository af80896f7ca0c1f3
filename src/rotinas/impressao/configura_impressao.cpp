/*
 * Prepares the text print engine for a report: page geometry, printer, orientation, font and style
 * codes. FConfiguraImpressao picks one of three sources in order: the pending one-time choice, the
 * RELATORP row, the RLPADRAO row. Whichever is used is copied into a Configuracao, so the same
 * helpers apply it. The order of steps matters: geometry and print mode come first, then the page
 * cut, then the start of the printer, and only after that the style codes. Session-wide print
 * values feed the engine and also receive the header and footer sizes.
 */
#include "rotinas/impressao/configura_impressao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/info_maquina.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/motor_impressao_texto.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/impressao/consultas_impressao.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QHash>
#include <memory>

namespace {

using Estilo = IMotorImpressaoTexto::Estilo;

// Stands in the ConfigLocal parameter where a workstation name would go, marking the row shared by
// machines that have none of their own.
const QString kDefault = QStringLiteral("*DEFAULT*");

TSQLQuery* comoQuery(QObject* DataSet)
{
    // A null data set fails the cast too, so it raises the same exception as one of the wrong
    // type.
    auto* query = qobject_cast<TSQLQuery*>(DataSet);
    if (!query)
        throw Exception(QStringLiteral("RelatorP pertence a um tipo não suportado."));
    return query;
}

// The engine's model value of a model name; -1 for a name not in the list.
int modeloImpressora(const QString& Nome)
{
    static const QHash<QString, int> modelos{
        {QStringLiteral("pfPadraoIBM"), 0},   {QStringLiteral("pfDeskjet500"), 1},
        {QStringLiteral("pfDeskjet600"), 2},  {QStringLiteral("pfRima"), 3},
        {QStringLiteral("pfEpson9pinos"), 4}, {QStringLiteral("pfEmiliaPS"), 5},
        {QStringLiteral("pfEpsonStylusC2"), 6}, {QStringLiteral("pfCanonBJC4000"), 7},
        {QStringLiteral("pfEpson24pinos"), 8}, {QStringLiteral("pfBematech"), 9},
    };
    return modelos.value(Nome, -1);
}

int inteiro(const QString& Texto)
{
    // Blank or non-numeric text gives 0, so a field left empty in the one-time choice counts as
    // zero lines.
    return Texto.trimmed().toInt();
}

bool ligado(const QString& Valor)
{
    // Accepts both letters used for a yes; the comparison is exact, so a lower-case "s" reads as
    // off.
    return Valor == QLatin1String("S") || Valor == QLatin1String("V");
}

// The values of one configuration, from the one-time choice or a row.
struct Configuracao {
    // The defaults matter: they are what gets applied when neither table has a row to offer.
    int TamanhoForm = 0;
    int LinhasCabecalho = 0;
    int LinhasRodape = 0;
    QString Porta;
    QString Impressora;
    QString Compressao;
    bool Negrito = false;
    bool Expandido = false;
    bool XL_P = false;
};

QString texto(TSQLQuery* Query, const QString& Campo)
{
    // A column absent from the result reads as empty text instead of failing, so the caller cannot
    // tell it from a blank value.
    TField* campo = Query->FindField(Campo);
    return campo ? campo->AsString() : QString();
}

int numero(TSQLQuery* Query, const QString& Campo)
{
    // Same tolerance as for texts: an absent column counts as 0.
    TField* campo = Query->FindField(Campo);
    return campo ? campo->AsInteger() : 0;
}

Configuracao daLinha(TSQLQuery* Query)
{
    Configuracao c;
    // With no current row the defaults go back, which means zero lines, no port and no printer
    // name.
    if (Query->IsEmpty())
        return c;
    c.TamanhoForm = numero(Query, QStringLiteral("TAMANHOFORM"));
    c.LinhasCabecalho = numero(Query, QStringLiteral("LINHASCABECALHO"));
    c.LinhasRodape = numero(Query, QStringLiteral("LINHASRODAPE"));
    c.Porta = texto(Query, QStringLiteral("PORTA"));
    c.Impressora = texto(Query, QStringLiteral("IMPRESSORA"));
    c.Compressao = texto(Query, QStringLiteral("COMPRESSAO"));
    // The style flags accept only "V", unlike ligado, which also takes "S".
    c.Negrito = texto(Query, QStringLiteral("NEGRITO")) == QLatin1String("V");
    c.Expandido = texto(Query, QStringLiteral("EXPANDIDO")) == QLatin1String("V");
    c.XL_P = texto(Query, QStringLiteral("XL_P")) == QLatin1String("V");
    return c;
}

// Lines, header, footer, port (kept for other screens) and model.
void aplicarGeometria(IMotorImpressaoTexto& PrintFast, const Configuracao& c)
{
    // The body gets what header and footer leave: a form of 66 lines with a header of 6 and a
    // footer of 4 prints 56. Nothing here stops the result from reaching zero or below when the
    // stored numbers do not fit.
    PrintFast.SetQtLines(c.TamanhoForm - c.LinhasCabecalho - c.LinhasRodape);
    PrintFast.SetLinesHeader(c.LinhasCabecalho);
    PrintFast.SetLinesFooter(c.LinhasRodape);
    PrintFast.SetPrinterPort(c.Porta);
    // Of the geometry, only the header and footer sizes are copied to the session values; the port
    // goes to the engine alone.
    ValoresImpressao().LinhasCabecalho = c.LinhasCabecalho;
    ValoresImpressao().LinhasRodape = c.LinhasRodape;
    const int modelo = modeloImpressora(c.Impressora);
    // An unknown or empty printer name leaves the engine's current model as it was.
    if (modelo >= 0)
        PrintFast.SetPrinterName(modelo);
}

// A text printer takes at most 64 lines per page.
void cortarPagina(IMotorImpressaoTexto& PrintFast)
{
    // Depends on both the line count and the print mode, so it has to run after the two are set:
    // 72 body lines become 64 for a text printer and stay 72 in Windows mode.
    if (!PrintFast.PrintForWindows() && PrintFast.QtLines() > 64)
        PrintFast.SetQtLines(64);
}

bool iniciar(IMotorImpressaoTexto& PrintFast)
{
    // A failed start is accepted when the engine is in preview, since no printer has to answer
    // then; otherwise the user is warned and the caller gives up.
    if (PrintFast.IniciaImpressao() || PrintFast.Preview())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Não conseguiu acessar a impressora!"));
    return false;
}

void ligarEstilos(IMotorImpressaoTexto& PrintFast, const Configuracao& c)
{
    // Styles are switched off first so that one left on by an earlier report does not mix with
    // those chosen now. The codes are written to the engine, hence the call only after iniciar has
    // succeeded.
    PDesligaEstilosImpressora(PrintFast);
    // At most one compression is turned on; any other value, empty included, leaves all three off.
    if (c.Compressao == QLatin1String("pCompr20"))
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::Comprimido20, true));
    else if (c.Compressao == QLatin1String("pCompr175"))
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::Comprimido175, true));
    else if (c.Compressao == QLatin1String("pElite12"))
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::Elite12, true));
    if (c.Negrito)
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::Negrito, true));
    if (c.Expandido)
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::Expandido, true));
    if (c.XL_P)
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(Estilo::XL_P, true));
}

// Opens RELATORP on this workstation's row, else on the "*DEFAULT*" one,
// and hands the key used to the engine.
void abrirRelatorP(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TSQLQuery* RelatorP)
{
    const QString sistema = ValoresLogin().CodigoSistema;
    // The query is closed before its parameters change, since the values are used when it opens;
    // the second attempt below repeats the same close, set and open.
    RelatorP->Close();
    PParametrosRelatorP(sistema, OpcaoMenu, TInfoMaquina::get()->NomeComputador(), RelatorP);
    RelatorP->Open();
    if (RelatorP->IsEmpty()) {
        RelatorP->Close();
        PParametrosRelatorP(sistema, OpcaoMenu, kDefault, RelatorP);
        RelatorP->Open();
    }
    // The key is read back from the parameters instead of from the arguments, because
    // PParametrosRelatorP may have put the branch before the option. After the fallback
    // ConfigLocal holds "*DEFAULT*", even when that search found nothing either.
    PrintFast.SetConfiguracao(FParametroRelatorP(QStringLiteral("Sistema"), RelatorP).AsString(),
                              FParametroRelatorP(QStringLiteral("OpcaoMenu"), RelatorP).AsString(),
                              FParametroRelatorP(QStringLiteral("ConfigLocal"), RelatorP).AsString());
}

// Moves RLPADRAO to the row of the system and option, else its first row.
void localizarPadrao(TSQLQuery* RlPadrao, const QString& OpcaoMenu)
{
    // The data set may come in already open from the caller, so it is opened only when needed and
    // stays open afterwards.
    if (!RlPadrao->Active())
        RlPadrao->Open();
    const QString sistema = ValoresLogin().CodigoSistema;
    // Compares with the plain option, without the branch prefix used in RELATORP, so the defaults
    // are shared by the branches.
    for (RlPadrao->First(); !RlPadrao->Eof(); RlPadrao->Next()) {
        if (texto(RlPadrao, QStringLiteral("SISTEMA")) == sistema
            && texto(RlPadrao, QStringLiteral("OPCAOMENU")) == OpcaoMenu)
            return;
    }
    // On an empty table there is no row to stand on, and daLinha then answers with its defaults.
    RlPadrao->First();
}

}  // namespace

QString FOpcaoMenuImpressao(TCustomConnection* Conexao, const QString& OpcaoMenu)
{
    const auto paracad = ParametrosDaConexao(Conexao)->BuscaParacad();
    const bool porFilial = paracad && paracad->GetConfigimpressoraporfilial() == QLatin1String("S");
    // With branch "01" and option "PEDIDO" the key is "01PEDIDO" when printers are set per branch,
    // else "PEDIDO". Missing general parameters count as not per branch.
    return porFilial ? ValoresLogin().FilialLogada + OpcaoMenu : OpcaoMenu;
}

TParam& FParametroRelatorP(const QString& Nome, QObject* DataSet)
{
    return comoQuery(DataSet)->ParamByName(Nome);
}

void PParametrosRelatorP(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal,
                         QObject* DataSet)
{
    TSQLQuery* query = comoQuery(DataSet);
    FParametroRelatorP(QStringLiteral("Sistema"), query).SetAsString(Sistema);
    // The option goes in plain and is turned into the stored key here; a caller that had already
    // added the branch would get it twice.
    FParametroRelatorP(QStringLiteral("OpcaoMenu"), query)
        .SetAsString(FOpcaoMenuImpressao(query->SQLConnection(), OpcaoMenu));
    FParametroRelatorP(QStringLiteral("ConfigLocal"), query).SetAsString(ConfigLocal);
}

bool FUsarPreviewFastReport(QObject* DataSet)
{
    const auto parametros = ParametrosDaConexao(comoQuery(DataSet)->SQLConnection());
    // The column is tested before the row is read, so a database that lacks it simply answers
    // false.
    if (!parametros->ParafatTemColuna(QStringLiteral("USARPREVIEWFASTREPORT")))
        return false;
    const auto parafat = parametros->BuscaParafat();
    return parafat && parafat->GetUsarpreviewfastreport() == QLatin1String("S");
}

void PDesligaEstilosImpressora(IMotorImpressaoTexto& PrintFast)
{
    for (Estilo estilo : {Estilo::Comprimido175, Estilo::Comprimido20, Estilo::Elite12, Estilo::Negrito,
                          Estilo::Expandido, Estilo::XL_P})
        PrintFast.EscreveCodigo(PrintFast.CodigoEstilo(estilo, false));
}

void PSaltaLinhas(IMotorImpressaoTexto& PrintFast, int N)
{
    for (int i = 0; i < N; ++i)
        PrintFast.ImprimeTexto(QString(), QString(), true, 1);
}

bool FConfiguraImpressaoSimples(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TSQLQuery* RelatorP,
                                TSQLQuery* RlPadrao)
{
    return FConfiguraImpressao(PrintFast, OpcaoMenu, RelatorP, RlPadrao, 0, QString());
}

bool FConfiguraImpressaoSimples(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TCustomConnection* Conexao)
{
    // Both queries live only for this call and are gone when it returns; a caller that needs the
    // RELATORP row afterwards must use the form that takes its own queries.
    TSQLQuery relatorP(Conexao);
    TConsultasImpressao::PreparaRelatorP(relatorP);
    TSQLQuery rlPadrao(Conexao);
    TConsultasImpressao::PreparaRlPadrao(rlPadrao);
    return FConfiguraImpressaoSimples(PrintFast, OpcaoMenu, &relatorP, &rlPadrao);
}

bool FConfiguraImpressao(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TSQLQuery* RelatorP,
                         TSQLQuery* RlPadrao, int Valor, const QString& Relatorio)
{
    TValoresImpressao& valores = ValoresImpressao();

    // The markup report above 20000 goes without FastReport whatever the parameter says; with
    // exactly 20000 the parameter still decides.
    if (Relatorio == QLatin1String("MARKUPANA") && Valor > 20000)
        PrintFast.SetUtilizarFastReport(false);
    else
        PrintFast.SetUtilizarFastReport(FUsarPreviewFastReport(RelatorP));

    // The page selection, output file and reprint choice come from the session values, so the
    // screen must have filled them before this call.
    PrintFast.DefinePaginasSelecionadas(valores.PaginasImpressao);
    PrintFast.DefineTodasPaginas(valores.TodasPaginasImpressao);
    PrintFast.DefineArquivoSaida(valores.ArquivoImpressao);
    PrintFast.DefineReimpressao(valores.ImprimeArquivoSalvo);

    // The option is cut to 8 characters before any branch prefix is added, so "RELATORIO1" is
    // looked up as "RELATORI" and a prefixed key can be longer than 8.
    const QString opcao = OpcaoMenu.left(8);
    // Starts from no top margin; the landscape cases below raise it to 1.
    PrintFast.SetMargemSuperior(0);

    TConfigImpTemporaria& temporaria = valores.ConfigImpTemporaria;
    // The one-time choice wins over the stored rows and arrives as text, with its switches spelled
    // "True" instead of "V" or "S".
    if (temporaria.Pendente()) {
        Configuracao c;
        c.TamanhoForm = inteiro(temporaria.TamanhoForm);
        c.LinhasCabecalho = inteiro(temporaria.LinhasCabecalho);
        c.LinhasRodape = inteiro(temporaria.LinhasRodape);
        c.Porta = temporaria.Porta;
        c.Impressora = temporaria.Impressora;
        c.Compressao = temporaria.Compressao;
        c.Negrito = temporaria.Negrito == QLatin1String("True");
        c.Expandido = temporaria.Expandido == QLatin1String("True");
        c.XL_P = temporaria.XL_P == QLatin1String("True");
        aplicarGeometria(PrintFast, c);
        PrintFast.SetPrintForWindows(temporaria.Windows == QLatin1String("True"));
        PrintFast.SetPaisagem(false);
        if (temporaria.Paisagem == QLatin1String("True")) {
            PrintFast.SetPaisagem(true);
            PrintFast.SetMargemSuperior(1);
        }
        // Has to follow SetPrintForWindows, since the 64-line limit is for text mode only.
        cortarPagina(PrintFast);
        if (!iniciar(PrintFast))
            return false;
        ligarEstilos(PrintFast, c);
        // Cleared only once the printer has started: a failed start returns earlier and leaves the
        // choice pending for the next attempt.
        temporaria.Limpar();
        // RELATORP is opened here for the key given to the engine and for a caller that reads the
        // data set later; its row does not change the settings applied above.
        abrirRelatorP(PrintFast, opcao, RelatorP);
        return true;
    }

    abrirRelatorP(PrintFast, opcao, RelatorP);
    // Neither the workstation nor "*DEFAULT*" had a row, so the values come from RLPADRAO.
    if (RelatorP->IsEmpty()) {
        localizarPadrao(RlPadrao, opcao);
        const Configuracao c = daLinha(RlPadrao);
        aplicarGeometria(PrintFast, c);
        PrintFast.SetPrintForWindows(temporaria.Windows == QLatin1String("True"));
        cortarPagina(PrintFast);
        if (!iniciar(PrintFast))
            return false;
        ligarEstilos(PrintFast, c);
        return true;
    }

    const Configuracao c = daLinha(RelatorP);
    aplicarGeometria(PrintFast, c);
    // Both modes are reset first so that settings from an earlier report on the same engine do not
    // survive; the row then turns on what it asks for.
    PrintFast.SetPrintForWindows(false);
    PrintFast.SetPaisagem(false);
    if (ligado(texto(RelatorP, QStringLiteral("ESTILOWINDOWS")))) {
        PrintFast.SetPrintForWindows(true);
        valores.ImpressaoWindows = true;
    }
    if (ligado(texto(RelatorP, QStringLiteral("PAISAGEM")))) {
        PrintFast.SetPaisagem(true);
        PrintFast.SetMargemSuperior(1);
    }
    cortarPagina(PrintFast);
    // Zoom and font come only from RELATORP rows; the other two paths leave the engine's values
    // alone.
    PrintFast.SetZoom(numero(RelatorP, QStringLiteral("ZOOM")));
    PrintFast.SetFonteWindows(numero(RelatorP, QStringLiteral("TAMFONTEWIN")), texto(RelatorP, QStringLiteral("NOMEFONTE")),
                              FEstiloFonte(texto(RelatorP, QStringLiteral("ESTILOFONTE"))).toInt());
    if (!iniciar(PrintFast))
        return false;
    ligarEstilos(PrintFast, c);
    return true;
}
