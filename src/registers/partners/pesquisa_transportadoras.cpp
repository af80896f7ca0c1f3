/*
 * Runs the carrier register's name search and prints its text list. A search fills estado_.Linhas,
 * with estado_.Atual marking the current row, and mostraGrade redraws the grid from both.
 * BtPesqClick opens the panel with an empty result, BtpesquisaClick fills it, and Voltacons makes
 * the chosen row current and has the engine show it; BtVoltarClick leaves without choosing. The
 * printed list walks the same rows, so it follows the last search while its result stands.
 */
#include "registers/partners/pesquisa_transportadoras.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_texto.h"
#include "registers/partners/consultas_transportadoras.h"
#include "registers/partners/estado_cad_trans.h"
#include "registers/partners/motor_cad_trans.h"
#include "registers/partners/visao_cad_trans.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grid's columns: the title and the column of the row.
const QList<QPair<QString, QString>>& colunasPesquisaTrans()
{
    // Titulos takes the titles and mostraGrade the cells from this one list, so a column added or
    // moved here stays aligned in both.
    static const QList<QPair<QString, QString>> c = {
        {u"Código"_s, u"CODTRANSPT"_s},        {u"Nome"_s, u"NOME"_s},
        {u"Telefone"_s, u"FONE"_s},            {u"Cod. Fornecedor"_s, u"CODEMFORNECE"_s},
        {u"Nome Fornecedor"_s, u"NOMEFOR"_s},  {u"Bairro"_s, u"BAIRRO"_s},
        {u"Cad. em Fornecedor"_s, u"CADFORNECEDOR"_s}, {u"Cep"_s, u"CEP"_s},
        {u"CGC/CPF"_s, u"CGCCPF"_s},           {u"Cód. Cidade"_s, u"CODCIDADE"_s},
        {u"Nome Cidade"_s, u"NOMECID"_s},      {u"Contato"_s, u"CONTATO"_s},
        {u"Endereço"_s, u"ENDERECO"_s},        {u"Estado"_s, u"ESTADO"_s},
        {u"Fax"_s, u"FAX"_s},                  {u"Insc. Estadual"_s, u"INSCEST"_s},
        {u"Local de Atuação"_s, u"LOCALATUACAO"_s}, {u"Física/Jurídica"_s, u"PESSOA_FJ"_s},
    };
    return c;
}

// The panel's controls, shown together by BtPesqClick and hidden together by Voltacons and
// BtVoltarClick. GridTrans has to be among them, because Voltacons tests its visibility to decide
// where the row comes from.
const char* const kControlesPesquisaTrans[] = {"LPesquisa", "EPesquisa", "Btpesquisa", "RGConteudo", "GridTrans"};

}  // namespace

// Only references are kept, so the engine, view, state and queries must outlive this object.
TPesquisaCadTransportadoras::TPesquisaCadTransportadoras(TMotorCadTrans& Motor, IVisaoCadTrans& Visao,
                                                   TEstadoCadTrans& Estado, TConsultasTransportadoras& Consultas)
    : motor_(Motor), visao_(Visao), estado_(Estado), consultas_(Consultas)
{
}

const QStringList& TPesquisaCadTransportadoras::Titulos()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList t = [] {
        QStringList r;
        for (const auto& c : colunasPesquisaTrans())
            r << c.first;
        return r;
    }();
    return t;
}

void TPesquisaCadTransportadoras::mostraGrade()
{
    // One grid row per element of Linhas, in the same order; the other methods rely on this to use
    // a grid row number as an index into Linhas.
    QList<QStringList> linhas;
    for (const QVariantHash& l : estado_.Linhas) {
        QStringList linha;
        for (const auto& c : colunasPesquisaTrans())
            linha << db::TextoDaLinha(l, c.second).trimmed();
        linhas << linha;
    }
    visao_.DefinirGrade(linhas);
    // Atual can be -1 or lie past the end once rows are gone, so it is brought into range: with 5
    // rows, 7 selects row 4 and -1 selects row 0. An empty grid is skipped because the upper bound
    // would be -1, below the lower one.
    if (!linhas.isEmpty())
        visao_.DefinirLinhaGrade(qBound(0, estado_.Atual, int(linhas.size()) - 1));
}

void TPesquisaCadTransportadoras::BtPesqClick()
{
    // No rows together with ResultadoPesquisa set means a search without results. PGeraImpressao
    // tells this apart from rows not yet loaded, and then prints an empty list instead of every
    // carrier.
    estado_.Linhas.clear();
    estado_.Atual = -1;
    estado_.ResultadoPesquisa = true;
    mostraGrade();
    for (const char* c : kControlesPesquisaTrans) {
        visao_.Mostrar(QString::fromLatin1(c), true);
        visao_.Habilitar(QString::fromLatin1(c), true);
    }
    visao_.Mostrar(u"btnVideoTrei"_s, false);
    visao_.DefinirStatus(0, u"Pesquisa"_s);
    visao_.DefinirStatus(1, u"Digite parte ou completo o conteúdo a ser pesquisado."_s);
    motor_.POpNaoVisiveis();
    motor_.PCamposNaoVisiveis();
    estado_.RegistroNaTela = true;
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    visao_.Focar(u"EPesquisa"_s);
}

void TPesquisaCadTransportadoras::BtpesquisaClick()
{
    // Only index 1 of RGConteudo passes true; any other index, including no selection, passes
    // false.
    estado_.Linhas = consultas_.Pesquisa(visao_.Texto(u"EPesquisa"_s), visao_.Indice(u"RGConteudo"_s) == 1);
    estado_.ResultadoPesquisa = true;
    // Set before mostraGrade, which reads it to place the grid's cursor.
    estado_.Atual = estado_.Linhas.isEmpty() ? -1 : 0;
    mostraGrade();
    visao_.Focar(u"GridTrans"_s);
    // With nothing found the focus returns to the search text, so the user can type again at once.
    if (estado_.Linhas.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Não existem dados cadastrados."_s, nullptr, u"Informação"_s);
        visao_.Focar(u"EPesquisa"_s);
    }
}

void TPesquisaCadTransportadoras::GridTransEnter()
{
    visao_.DefinirStatus(0, u"Consulta"_s);
    Voltacons();
}

void TPesquisaCadTransportadoras::GridTransDelete()
{
    // Below access level "3", or with no rows, the key is ignored without a message.
    if (visao_.NivelAcesso() != u"3"_s || estado_.Vazio())
        return;
    const int linha = visao_.LinhaGrade();
    if (linha < 0 || linha >= estado_.Linhas.size())
        return;
    // PExclui takes no row, so the grid's row is first made current and shown. The grid is redrawn
    // afterwards so that its row numbers match Linhas again.
    estado_.Atual = linha;
    motor_.PMostraDados();
    motor_.PExclui();
    mostraGrade();
}

void TPesquisaCadTransportadoras::Voltacons()
{
    // With the grid hidden its row number means nothing, so the row already current is used. A
    // grid row out of range leaves Atual unchanged.
    const int linha = visao_.Visivel(u"GridTrans"_s) ? visao_.LinhaGrade() : estado_.Atual;
    if (linha >= 0 && linha < estado_.Linhas.size())
        estado_.Atual = linha;
    // Without a current row nothing below runs, and the panel stays open as it was.
    if (!estado_.LinhaAtual())
        return;
    visao_.DefinirStatus(0, u"Consulta"_s);
    estado_.Opcao = u"P"_s;
    estado_.RegistroNaTela = true;
    visao_.DefinirTexto(u"EPesquisa"_s, QString());
    motor_.PCamposNaoEnabled();
    motor_.PCamposVisiveis();
    motor_.PMostraDados();
    motor_.POpVisiveis();
    visao_.MostrarAba(u"Informações gerais"_s);
    for (const char* c : kControlesPesquisaTrans)
        visao_.Mostrar(QString::fromLatin1(c), false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    motor_.PTestaPermissao();
    // These states are set after the engine's calls, so they override whatever those calls left on
    // the same buttons.
    visao_.Habilitar(u"BtAnterior"_s, true);
    visao_.Habilitar(u"BtProximo"_s, true);
    visao_.Focar(u"BtProximo"_s);
    for (const char* c : {"BtInc", "BtPesq", "BtLista", "BtCons", "BtOk"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    visao_.Habilitar(u"BtCancelar"_s, true);
}

void TPesquisaCadTransportadoras::BtVoltarClick()
{
    // The same call PGeraImpressao uses to get the whole register, here leaving the search's
    // result behind.
    motor_.AbreTodas();
    visao_.DefinirStatus(1, QString());
    visao_.DefinirTexto(u"EPesquisa"_s, QString());
    motor_.POpVisiveis();
    motor_.HabilitaOpcao();
    estado_.RegistroNaTela = false;
    for (const char* c : kControlesPesquisaTrans)
        visao_.Mostrar(QString::fromLatin1(c), false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    visao_.Mostrar(u"BtCancelar"_s, true);
    visao_.Mostrar(u"BtOk"_s, true);
    motor_.PCamposVisiveis();
}

// ------------------------------------------------------------ the list

TListaTexto TPesquisaCadTransportadoras::Lista()
{
    TListaTexto lista;
    lista.Configuracao = QString::fromLatin1(TMotorCadTrans::kNomeForm);
    lista.Largura = 162;
    lista.Titulo = u"Relatório Transportadoras"_s;
    // Two heading lines, because each carrier prints on two lines.
    lista.Colunas = u"Codigo,000;Nome,008;Endereco,046;Bairro,095;Estado,127;CdCidade,135;Cidade,144"_s;
    lista.Colunas2 = u"CEP,000;Pessoa,008;CGCCPF,016;Insc.Estadual,027;Telefone,046;FAX,066;Contato,084;"
                     u"Local.Atuacao,117"_s;
    // The body holds a pointer to this object and runs when the list is printed, so the object
    // must still exist then.
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PGeraImpressao(Saida); };
    return lista;
}

void TPesquisaCadTransportadoras::BtListaClick()
{
    listaTexto::imprimir(Lista());
}

void TPesquisaCadTransportadoras::PGeraImpressao(ISaidaListaTexto& Saida)
{
    // The carriers as the register holds them: all in code order, or the
    // search's result.
    if (estado_.Linhas.isEmpty() && !estado_.ResultadoPesquisa)
        motor_.AbreTodas();
    // Still empty here means a search without results or a register without carriers; a single
    // blank line is printed.
    if (estado_.Linhas.isEmpty()) {
        Saida.ImprimeTexto(QString(), QString(), 0, true);
        return;
    }
    // City names already looked up, by code: 200 carriers in 3 cities cost 3 look-ups.
    QHash<QString, QString> cidades;
    for (const QVariantHash& l : estado_.Linhas) {
        const auto t = [&](const char* Coluna) { return db::TextoDaLinha(l, QString::fromLatin1(Coluna)).trimmed(); };
        const QString codCidade = t("CODCIDADE");
        // Tests for the key and not for a non-empty name, so a city without a name is not asked
        // for again.
        if (!cidades.contains(codCidade))
            cidades.insert(codCidade, consultas_.NomeCidade(codCidade));
        // The last argument ends the print line. It is true for the city name, for LOCALATUACAO
        // and for the blank line that separates carriers.
        Saida.ImprimeTexto(QString(), t("CODTRANSPT"), 0, false);
        Saida.ImprimeTexto(QString(), t("NOME"), 6, false);
        Saida.ImprimeTexto(QString(), t("ENDERECO"), 46, false);
        Saida.ImprimeTexto(QString(), t("BAIRRO"), 95, false);
        Saida.ImprimeTexto(QString(), t("ESTADO"), 127, false);
        Saida.ImprimeTexto(QString(), codCidade, 135, false);
        Saida.ImprimeTexto(QString(), cidades.value(codCidade), 144, true);
        Saida.ImprimeTexto(QString(), t("CEP"), 0, false);
        Saida.ImprimeTexto(QString(), t("PESSOA_FJ"), 9, false);
        Saida.ImprimeTexto(QString(), t("CGCCPF"), 11, false);
        Saida.ImprimeTexto(QString(), t("INSCEST"), 27, false);
        Saida.ImprimeTexto(QString(), FFormataTelefone(t("FONE")), 46, false);
        Saida.ImprimeTexto(QString(), FFormataTelefone(t("FAX")), 66, false);
        Saida.ImprimeTexto(QString(), t("CONTATO"), 84, false);
        Saida.ImprimeTexto(QString(), t("LOCALATUACAO"), 117, true);
        Saida.ImprimeTexto(QString(), QString(), 0, true);
    }
}
