/*
 * Notes which columns of a receivable changed, works out its open balance, follows dotted property
 * paths and keeps lists free of repeated keys. Each note pairs a column with the path of its
 * value, not with the value, so a write reads what the document holds at that moment. The four
 * linked objects share trocarVinculo, which compares codes, not objects.
 */
#include "model/pagamentos/titulos/docurec.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

#include <QMetaProperty>

namespace {

// Holds the new object in place of the held one; its column counts as
// changed when nothing was held or the codes differ.
template <class T>
void trocarVinculo(TDocurec& Docurec, std::shared_ptr<T>& Atual, std::shared_ptr<T> Novo,
                   QString (T::*Codigo)() const, const char* Coluna, const char* Caminho)
{
    const QString depois = Novo ? (Novo.get()->*Codigo)() : QString();
    // With nothing held there is no old code to compare, so the column is noted even for a null
    // object. Another object with the same code is swapped in without a note.
    if (!Atual || (Atual.get()->*Codigo)() != depois)
        Docurec.RegistrarAlteracao(QLatin1String(Coluna), QLatin1String(Caminho));
    Atual = std::move(Novo);
}

}  // namespace

TDocurec::TDocurec() = default;
TDocurec::~TDocurec() = default;

TCliente* TDocurec::GetCliente() const
{
    // Creating the customer is not noted as a change, and it spares the key builders a null test.
    if (!cliente_)
        cliente_ = std::make_shared<TCliente>();
    return cliente_.get();
}

void TDocurec::SetCliente(std::shared_ptr<TCliente> Cliente)
{
    trocarVinculo(*this, cliente_, std::move(Cliente), &TCliente::GetCodcliente, "CODCLIENTE", "CLIENTE.CODCLIENTE");
}

void TDocurec::SetConvenio(std::shared_ptr<TCartcon> Convenio)
{
    trocarVinculo(*this, convenio_, std::move(Convenio), &TCartcon::GetCodigo, "CODVINCULO", "CONVENIO.CODIGO");
}

void TDocurec::SetBandeira(std::shared_ptr<TBandeiracartao> Bandeira)
{
    trocarVinculo(*this, bandeira_, std::move(Bandeira), &TBandeiracartao::GetCodbandeira, "CODBANDEIRA",
                  "BANDEIRA.CODBANDEIRA");
}

void TDocurec::SetProdutoBandeira(std::shared_ptr<TProdutobandeiracartao> Produto)
{
    trocarVinculo(*this, produtoBandeira_, std::move(Produto), &TProdutobandeiracartao::GetCodprodutobandeira,
                  "CODPRODUTOBANDEIRA", "PRODUTOBANDEIRA.CODPRODUTOBANDEIRA");
}

void TDocurec::RegistrarAlteracao(const QString& Coluna, const QString& Caminho)
{
    // Valorpago set to 10 and then to 25 is noted once, in its first place.
    for (const Alteracao& a : alteracoes_)
        if (a.Coluna == Coluna)
            return;
    alteracoes_.append({Coluna, Caminho.isEmpty() ? Coluna : Caminho});
}

double TDocurec::ValorEmAberto() const
{
    // With 100 of value, 10 of discount and 30 paid, 60 is open. Valordevol takes no part.
    return GetValordocto() - GetValordesc() - GetValorpago();
}

void TDocurec::ValorPropriedade(const TObjetoRtti& Objeto, const QString& Caminho, QVariant& Valor)
{
    const qsizetype ponto = Caminho.indexOf(QLatin1Char('.'));
    if (ponto < 0) {
        TFuncoes::LerPropriedade(Objeto, Caminho, Valor);
        return;
    }
    // Cleared first, so a null object on the way does not leave the caller's earlier value in
    // place.
    Valor = QVariant();
    if (Objeto.Nulo() || !Objeto.Classe())
        return;
    const QString nome = Caminho.left(ponto);
    const int indice = objetoRtti::indicePropriedade(Objeto.Classe(), nome);
    const QMetaProperty p = indice >= 0 ? Objeto.Classe()->property(indice) : QMetaProperty();
    // An unknown name and a property that holds a plain value end in the same message.
    if (indice < 0 || !p.metaType().flags().testFlag(QMetaType::PointerToGadget))
        throw Exception(QStringLiteral("Propriedade ") + nome + QStringLiteral(" não é um objeto"));
    const QVariant v = p.readOnGadget(Objeto.Endereco());
    // For "CLIENTE.CODCLIENTE" this step takes the pointer held by CLIENTE and goes on with
    // "CODCLIENTE". The class comes from the property's type, so it is known even when the pointer
    // is null.
    void* endereco = v.isValid() ? *static_cast<void* const*>(v.constData()) : nullptr;
    ValorPropriedade(TObjetoRtti(p.metaType().metaObject(), endereco), Caminho.mid(ponto + 1), Valor);
}

// Compares the stored key texts, so SetChave must come first: two documents whose key was never
// set count as the same.
bool TColDocurec::ContemChave(const TDocurec& Docurec) const
{
    for (const TDocurec* d : Itens())
        if (d->GetChave() == Docurec.GetChave())
            return true;
    return false;
}

bool TColDocurec::Adicionar(TDocurec* Docurec)
{
    if (ContemChave(*Docurec))
        return false;
    TListaDe<TDocurec>::Adicionar(Docurec);
    return true;
}

bool TColDocurec::ContemDocumento(const TDocurec& Docurec) const
{
    const auto texto = [](const TDocurec& d) {
        return d.GetCoddocto() + d.GetTipodocto() + d.GetCliente()->GetCodcliente() + d.GetCodempresa();
    };
    const QString procurado = texto(Docurec);
    for (const TDocurec* d : Itens())
        if (texto(*d) == procurado)
            return true;
    return false;
}

QString DescricaoSituacaoDocurec(const QString& Situacao)
{
    static const char* const kDescricoes[] = {"Aberto",      "Liquidado", "Parc. Liquidado", "Cancelado",
                                              "Em Protesto", "Devolvido", "Creditado"};
    // A text that is not exactly one character long becomes 0, which falls outside 1 to 7 and
    // gives blanks. "3" takes index 2, "Parc. Liquidado", 15 characters plus one blank.
    const int codigo = Situacao.size() == 1 ? Situacao.at(0).unicode() - '0' : 0;
    const QString descricao = codigo >= 1 && codigo <= 7 ? QString::fromLatin1(kDescricoes[codigo - 1]) : QString();
    return descricao.leftJustified(16, QLatin1Char(' '));
}
