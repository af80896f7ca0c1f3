/*
 * Queries a REST service for pages of electronic notes and turns the JSON answers into objects.
 * ConsultarNotas() builds the query text with MontarParametros(), sends it through TRESTBuilder
 * and TRESTExecutor, and gives the body to TJSONColNota, which makes one TJSONNota per element of
 * the page. The error classes read the service's error object in the same way, but
 * ConsultarNotas() does not use them. Lists own their elements, and Item() lends a plain pointer.
 */
#include "core/rede/recepcao_nf_service.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/json_parser.h"

namespace {

// Also 0 for a number outside 32 bits: " 12 " gives 12, while "", "abc" and "3000000000" give 0.
qint32 inteiroOuZero(const QString& texto)
{
    bool ok = false;
    const qint32 valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

}  // namespace

// The temporary parser lives until the delegated constructor has finished, long enough for the
// fields to be read from it.
TJSONNota::TJSONNota(const QString& Texto) : TJSONNota(TJSONParser(Texto)) {}

// The JSON names are spelled in camel case and must match the service's keys, unlike the members,
// which begin with a capital. Values stay text; no number or date is converted here.
TJSONNota::TJSONNota(const TJSONParser& leitor)
{
    Id = leitor.GetValor(QStringLiteral("id"));
    Cnpj = leitor.GetValor(QStringLiteral("cnpj"));
    TipoAmbiente = leitor.GetValor(QStringLiteral("tipoAmbiente"));
    TipoNFe = leitor.GetValor(QStringLiteral("tipoNFe"));
    CodEmpresa = leitor.GetValor(QStringLiteral("codEmpresa"));
    NumNF = leitor.GetValor(QStringLiteral("numNF"));
    Serie = leitor.GetValor(QStringLiteral("serie"));
    DataEmissao = leitor.GetValor(QStringLiteral("dataEmissao"));
    DataSincronizacao = leitor.GetValor(QStringLiteral("dataSincronizacao"));
    NumeroNFSe = leitor.GetValor(QStringLiteral("numeroNFSe"));
    Chave = leitor.GetValor(QStringLiteral("chave"));
    Xml = leitor.GetValor(QStringLiteral("xml"));
    XmlCancelamento = leitor.GetValor(QStringLiteral("xmlCancelamento"));
    Cancelada = leitor.GetValor(QStringLiteral("cancelada"));
    GerouCobranca = leitor.GetValor(QStringLiteral("gerouCobranca"));
}

// The notes sit in the "content" array and the totals beside it in the page object, so two readers
// are needed. The totals describe the whole query, not this page: Quantidade() can be 10 while
// TotalElementos is 25.
TJSONColNota::TJSONColNota(const QString& Texto)
{
    const TJSONParser pagina(Texto);
    const auto conteudo = pagina.GetLeitor(QStringLiteral("content"));
    TotalPaginas = inteiroOuZero(pagina.GetValor(QStringLiteral("totalPages")));
    TotalElementos = inteiroOuZero(pagina.GetValor(QStringLiteral("totalElements")));
    const int quantidade = conteudo->GetQuantidade();
    for (int i = 0; i < quantidade; ++i)
        Adicionar(std::make_unique<TJSONNota>(*conteudo->GetItem(i)));
}

void TJSONColNota::Adicionar(std::unique_ptr<TJSONNota> Nota)
{
    notas_.push_back(std::move(Nota));
}

// The list keeps ownership: the pointer is valid while the list lives. Adding notes does not
// invalidate it, since the vector moves only the owning pointers, not the notes.
TJSONNota* TJSONColNota::Item(int Indice) const
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (Indice < 0 || Indice >= Quantidade())
        ErroIndiceLista(Indice);
    return notas_[static_cast<size_t>(Indice)].get();
}

TJSONConsultaErroDetalhe::TJSONConsultaErroDetalhe(const QString& Texto)
    : TJSONConsultaErroDetalhe(TJSONParser(Texto))
{
}

TJSONConsultaErroDetalhe::TJSONConsultaErroDetalhe(const TJSONParser& Leitor)
    : Mensagem(Leitor.GetValor(QStringLiteral("mensagem")))
{
}

TJSONConsultaErroColDetalhe::TJSONConsultaErroColDetalhe(const QString& Texto)
    : TJSONConsultaErroColDetalhe(TJSONParser(Texto))
{
}

// Lista must be a reader placed on the array itself, as TJSONConsultaNotaErro passes it, not on
// the object that contains it.
TJSONConsultaErroColDetalhe::TJSONConsultaErroColDetalhe(const TJSONParser& Lista)
{
    const int quantidade = Lista.GetQuantidade();
    for (int i = 0; i < quantidade; ++i)
        Adicionar(std::make_unique<TJSONConsultaErroDetalhe>(*Lista.GetItem(i)));
}

void TJSONConsultaErroColDetalhe::Adicionar(std::unique_ptr<TJSONConsultaErroDetalhe> Detalhe)
{
    detalhes_.push_back(std::move(Detalhe));
}

// Same bounds and ownership rules as TJSONColNota::Item().
TJSONConsultaErroDetalhe* TJSONConsultaErroColDetalhe::Item(int Indice) const
{
    if (Indice < 0 || Indice >= Quantidade())
        ErroIndiceLista(Indice);
    return detalhes_[static_cast<size_t>(Indice)].get();
}

TJSONConsultaNotaErro::TJSONConsultaNotaErro(const QString& Texto)
{
    const TJSONParser leitor(Texto);
    Timestamp = leitor.GetValor(QStringLiteral("timestamp"));
    Gravidade = leitor.GetValor(QStringLiteral("gravidade"));
    Tipo = leitor.GetValor(QStringLiteral("tipo"));
    Mensagem = leitor.GetValor(QStringLiteral("mensagem"));
    Caminho = leitor.GetValor(QStringLiteral("caminho"));
    // The details are read at once into their own list, so nothing refers to the local parser
    // after construction.
    Detalhes = std::make_unique<TJSONConsultaErroColDetalhe>(*leitor.GetLeitor(QStringLiteral("detalhes")));
    Status = leitor.GetValor(QStringLiteral("status"));
}

TJSONConsultaNotaErro::~TJSONConsultaNotaErro() = default;

TRecepcaoNFService* TRecepcaoNFService::getInstancia()
{
    // A local static is initialised once even when several threads make the first call together.
    static TRecepcaoNFService instancia;
    return &instancia;
}

// Joins the filters in the fixed order of the table and leaves out the blank ones. With
// NumNfInicial " 5 ", Pagina "0" and the rest blank, the result is
// "numNfInicial=5&page=0&size=10&sort=numNF".
QString TRecepcaoNFService::MontarParametros(const QString& Cnpj, const QString& TipoAmbiente,
                                             const QString& TipoNFe, const QString& DataEmissaoInicial,
                                             const QString& DataEmissaoFinal, const QString& NumNfInicial,
                                             const QString& NumNfFinal, const QString& SerieInicial,
                                             const QString& SerieFinal, const QString& Pagina)
{
    // The service gets dates with the year first, whatever the order in the caller's text.
    auto dataIso = [](const QString& texto) {
        return conversaoTexto::converterData(texto).toString(QStringLiteral("yyyy-MM-dd"));
    };
    QString q;
    auto adicionar = [&q](const QString& chave, const QString& valor) {
        // No separator before the first pair, whichever filter that turns out to be.
        if (!q.isEmpty())
            q += u'&';
        q += chave + valor;
    };
    const std::pair<const char16_t*, QString> filtros[] = {
        {u"cnpj=", Cnpj},
        {u"tipoAmbiente=", TipoAmbiente},
        {u"tipoNFe=", TipoNFe},
        {u"dataEmissaoInicial=", DataEmissaoInicial},
        {u"dataEmissaoFinal=", DataEmissaoFinal},
        {u"numNfInicial=", NumNfInicial},
        {u"numNfFinal=", NumNfFinal},
        {u"serieInicial=", SerieInicial},
        {u"serieFinal=", SerieFinal},
        {u"page=", Pagina},
    };
    for (const auto& [chave, valor] : filtros) {
        const QString aparado = valor.trimmed();
        // Skipped before the date conversion, so a blank date means no filter instead of a
        // conversion error.
        if (aparado.isEmpty())
            continue;
        const QString nome = QString::fromUtf16(chave);
        // The key's prefix selects the conversion: a new filter whose name begins with
        // "dataEmissao" would be converted as a date too.
        adicionar(nome, nome.startsWith(u"dataEmissao") ? dataIso(aparado) : aparado);
    }
    // The fixed page size decides how a caller pages: 25 notes take pages 0, 1 and 2. The fixed
    // sort keeps the order the same from one page to the next.
    adicionar(QStringLiteral("size="), QStringLiteral("10"));
    adicionar(QStringLiteral("sort="), QStringLiteral("numNF"));
    return q;
}

std::unique_ptr<TJSONColNota> TRecepcaoNFService::ConsultarNotas(
    const QString& Cnpj, const QString& TipoAmbiente, const QString& TipoNFe, const QString& DataEmissaoInicial,
    const QString& DataEmissaoFinal, const QString& NumNfInicial, const QString& NumNfFinal,
    const QString& SerieInicial, const QString& SerieFinal, const QString& Pagina) const
{
    const QString parametros = MontarParametros(Cnpj, TipoAmbiente, TipoNFe, DataEmissaoInicial, DataEmissaoFinal,
                                                NumNfInicial, NumNfFinal, SerieInicial, SerieFinal, Pagina);
    TRESTBuilder construtor;
    construtor.Metodo(1)
        .URLBase(instalacao::EnderecoRecepcaoNF())
        .Rota(QStringLiteral("/v1/nota"))
        .SemCorpo()
        .Parametros(parametros);
    // Construir() raises here when the base address is empty, before anything is sent.
    const std::unique_ptr<TRESTExecutor> executor = construtor.Construir();
    executor->Executar();
    // Type 2 comes from the answer's content type, not from its text or status. The test must
    // follow Executar(), as the getter raises before it.
    if (executor->TipoCorpoResposta() != 2)
        throw Exception(QStringLiteral(
            "Erro ao obter os dados da nota:\rO corpo da resposta não foi retornado como esperado."));
    return std::make_unique<TJSONColNota>(executor->CorpoResposta());
}
