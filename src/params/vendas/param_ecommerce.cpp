/*
 * Keeps the store's agreements, payment forms and delivery services in memory as small lists
 * searched from the front. An agreement is stored under a text key made of two codes, and writing
 * and reading build that key through the same function. Setting an existing agreement or service
 * replaces its text in place, while payment forms are appended without a check for duplicates.
 */
#include "params/vendas/param_ecommerce.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString paramEcomChaveConvenio(int Operadora, int FormaPgto)
{
    // The semicolon keeps pairs apart: 1 and 12 give "1;12", 11 and 2 give "11;2", and both would
    // be "112" without it.
    return u"%1;%2"_s.arg(Operadora).arg(FormaPgto);
}

}  // namespace

void TConveniosParamECommerce::Limpa()
{
    convenios_.clear();
    qtdeOperadoras_ = 0;
    qtdeFormasPgto_ = 0;
}

void TConveniosParamECommerce::DefineConvenio(int Operadora, int FormaPgto, const QString& Convenio)
{
    // Operator 3 alone makes the counter 4, so it is a bound for codes counted from 0, not the
    // number of operators present.
    if (Operadora >= qtdeOperadoras_)
        qtdeOperadoras_ = Operadora + 1;
    if (FormaPgto >= qtdeFormasPgto_)
        qtdeFormasPgto_ = FormaPgto + 1;
    const QString chave = paramEcomChaveConvenio(Operadora, FormaPgto);
    for (auto& c : convenios_) {
        if (c.first == chave) {
            c.second = Convenio;
            return;
        }
    }
    convenios_.append({chave, Convenio});
}

QStringList TConveniosParamECommerce::Convenios() const
{
    QStringList linhas;
    for (const auto& c : convenios_)
        linhas << c.first + u'=' + c.second;
    return linhas;
}

QString TConveniosParamECommerce::Convenio(int Operadora, int FormaPgto) const
{
    const QString chave = paramEcomChaveConvenio(Operadora, FormaPgto);
    for (const auto& c : convenios_)
        if (c.first == chave)
            return c.second;
    return {};
}

void TListaFormaParamECommerce::AdicionaForma(int FormaPgto, const QString& CodOperDentroEstado,
                                              const QString& CodOperForaEstado)
{
    formas_.append({FormaPgto, CodOperDentroEstado, CodOperForaEstado});
}

const TFormaParamECommerce& TListaFormaParamECommerce::Item(int Indice) const
{
    if (Indice < 0 || Indice >= formas_.size())
        ErroIndiceLista(Indice);
    return formas_.at(Indice);
}

const TFormaParamECommerce* TListaFormaParamECommerce::Busca(int FormaPgto) const
{
    // The first match wins when a form was added twice. The pointer aims into formas_, so it must
    // not be kept across AdicionaForma or Limpa.
    for (const auto& f : formas_)
        if (f.FormaPgto == FormaPgto)
            return &f;
    return nullptr;
}

QStringList TListaFormaParamECommerce::Chaves() const
{
    QStringList chaves;
    for (const auto& f : formas_)
        chaves << QString::number(f.FormaPgto);
    return chaves;
}

void TServicosEntregaParamECommerce::Inicializa()
{
    // The assignment replaces the whole list, so services added earlier are dropped.
    servicos_ = {{0, QString()}, {1, u"Sedex"_s}, {2, u"e-Sedex"_s}};
}

void TServicosEntregaParamECommerce::DefineServico(int Codigo, const QString& Descricao)
{
    // The test is Codigo < 3, so negative codes are refused too.
    if (ServicoFixo(Codigo))
        throw EInvalidOperation(u"O serviço de entrega de código %1 é fixo e não pode ser alterado."_s.arg(Codigo));
    for (auto& s : servicos_) {
        if (s.first == Codigo) {
            s.second = Descricao;
            return;
        }
    }
    // New codes go to the end: the list stays in code order only if callers add them in ascending
    // order.
    servicos_.append({Codigo, Descricao});
}

QStringList TServicosEntregaParamECommerce::Servicos() const
{
    QStringList linhas;
    for (const auto& s : servicos_)
        linhas << QString::number(s.first) + u'=' + s.second;
    return linhas;
}

QString TServicosEntregaParamECommerce::Descricao(int Codigo) const
{
    for (const auto& s : servicos_)
        if (s.first == Codigo)
            return s.second;
    // Code 0 also gives empty text; Existe tells it from an unknown code.
    return {};
}

bool TServicosEntregaParamECommerce::Existe(int Codigo) const
{
    for (const auto& s : servicos_)
        if (s.first == Codigo)
            return true;
    return false;
}
