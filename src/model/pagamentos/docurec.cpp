/*
 * Records which DOCUREC columns have changed and builds an UPDATE from that record. The setters of
 * linked objects compare codes and register a column with the property path of its value;
 * MontarSQLAtualizacao turns the registered columns into assignments, and ValorPropriedade can
 * follow such a path to the value. The collection detects duplicates by two different keys, and a
 * separate function gives the text of a situation code.
 */
#include "model/pagamentos/docurec.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

#include <QMetaProperty>

namespace {

template <class T, class Codigo>
bool codigoDoVinculoMudou(const T* Atual, const T* Novo, Codigo codigo)
{
    const QString antes = Atual ? (Atual->*codigo)() : QString();
    const QString depois = Novo ? (Novo->*codigo)() : QString();
    // With no previous link the answer is true even when the new one is null too. Otherwise a null
    // new link counts as an empty code: "A" to "A" is unchanged, "A" to null is a change.
    return !Atual || antes != depois;
}

}  // namespace

TDocurec::TDocurec() = default;
TDocurec::~TDocurec() = default;

TCliente* TDocurec::GetCliente() const
{
    // Creating the client on first reading means callers never get null, even from a const
    // document. It registers no change.
    if (!cliente_)
        cliente_ = std::make_shared<TCliente>();
    return cliente_.get();
}

void TDocurec::SetCliente(std::shared_ptr<TCliente> Cliente)
{
    // The comparison must precede the move below, which leaves Cliente empty.
    if (codigoDoVinculoMudou(cliente_.get(), Cliente.get(), &TCliente::GetCodcliente))
        RegistrarAlteracao(QStringLiteral("CODCLIENTE"), QStringLiteral("CLIENTE.CODCLIENTE"));
    cliente_ = std::move(Cliente);
}

void TDocurec::SetConvenio(std::shared_ptr<TCartcon> Convenio)
{
    // Column and property differ in name here, so the path is what leads from CODVINCULO to the
    // link's own code.
    if (codigoDoVinculoMudou(convenio_.get(), Convenio.get(), &TCartcon::GetCodigo))
        RegistrarAlteracao(QStringLiteral("CODVINCULO"), QStringLiteral("CONVENIO.CODIGO"));
    convenio_ = std::move(Convenio);
}

void TDocurec::SetBandeira(std::shared_ptr<TBandeiracartao> Bandeira)
{
    if (codigoDoVinculoMudou(bandeira_.get(), Bandeira.get(), &TBandeiracartao::GetCodbandeira))
        RegistrarAlteracao(QStringLiteral("CODBANDEIRA"), QStringLiteral("BANDEIRA.CODBANDEIRA"));
    bandeira_ = std::move(Bandeira);
}

void TDocurec::SetProdutoBandeira(std::shared_ptr<TProdutobandeiracartao> Produto)
{
    if (codigoDoVinculoMudou(produtoBandeira_.get(), Produto.get(), &TProdutobandeiracartao::GetCodprodutobandeira))
        RegistrarAlteracao(QStringLiteral("CODPRODUTOBANDEIRA"), QStringLiteral("PRODUTOBANDEIRA.CODPRODUTOBANDEIRA"));
    produtoBandeira_ = std::move(Produto);
}

void TDocurec::RegistrarAlteracao(const QString& Coluna, const QString& Caminho)
{
    // The first registration of a column wins, and a later one with another path is ignored. This
    // keeps a column from being assigned twice in the same UPDATE.
    for (const Alteracao& a : alteracoes_)
        if (a.Coluna == Coluna)
            return;
    alteracoes_.append({Coluna, Caminho.isEmpty() ? Coluna : Caminho});
}

double TDocurec::ValorEmAberto() const
{
    // A value of 100 with a discount of 10 and 30 paid leaves 60. Nothing stops the result at
    // zero, so an overpaid document gives a negative amount.
    return GetValordocto() - GetValordesc() - GetValorpago();
}

void TDocurec::MontarSQLAtualizacao(QString& Sql) const
{
    Sql.clear();
    // An empty text means there is nothing to update, so the caller must check for it before
    // running the statement.
    if (alteracoes_.isEmpty())
        return;
    Sql = QStringLiteral("UPDATE DOCUREC SET\r");
    for (int i = 0; i < alteracoes_.size(); ++i) {
        const QString& c = alteracoes_.at(i).Coluna;
        Sql += QStringLiteral("    ") + c + QStringLiteral(" = :") + c;
        // The last column takes no comma, since WHERE follows it.
        if (i < alteracoes_.size() - 1)
            Sql += QLatin1Char(',');
        Sql += QStringLiteral("\r\n");
    }
    // The p prefix separates the key's parameters from the assigned ones. When the client changes,
    // :CODCLIENTE takes the new code while :pCODCLIENTE must take the one the row is still stored
    // under.
    Sql += QStringLiteral("WHERE\r"
                          "    CODEMPRESA = :pCODEMPRESA\r"
                          "AND CODCLIENTE = :pCODCLIENTE\r"
                          "AND TIPODOCTO  = :pTIPODOCTO \r"
                          "AND CODDOCTO   = :pCODDOCTO  \r");
}

void TDocurec::ValorPropriedade(const TObjetoRtti& Objeto, const QString& Caminho, QVariant& Valor)
{
    const qsizetype ponto = Caminho.indexOf(QLatin1Char('.'));
    if (ponto < 0) {
        TFuncoes::LerPropriedade(Objeto, Caminho, Valor);
        return;
    }
    // Cleared so that a missing object yields an invalid value and not what the caller's variable
    // held before.
    Valor = QVariant();
    if (Objeto.Nulo() || !Objeto.Classe())
        return;
    const QString nome = Caminho.left(ponto);
    const int indice = objetoRtti::indicePropriedade(Objeto.Classe(), nome);
    const QMetaProperty p = indice >= 0 ? Objeto.Classe()->property(indice) : QMetaProperty();
    if (indice < 0 || !p.metaType().flags().testFlag(QMetaType::PointerToGadget))
        throw Exception(QStringLiteral("Propriedade ") + nome + QStringLiteral(" não é um objeto"));
    const QVariant v = p.readOnGadget(Objeto.Endereco());
    // The variant holds a pointer, so constData gives the address of that pointer and one more
    // dereference reaches the linked object. A null link goes on as a null address.
    void* endereco = v.isValid() ? *static_cast<void* const*>(v.constData()) : nullptr;
    // Each call consumes one step: CLIENTE.CODCLIENTE resolves CLIENTE here and then reads
    // CODCLIENTE from it as a plain property.
    ValorPropriedade(TObjetoRtti(p.metaType().metaObject(), endereco), Caminho.mid(ponto + 1), Valor);
}

bool TColDocurec::ContemChave(const TDocurec& Docurec) const
{
    for (const TDocurec* d : Itens())
        if (d->GetChave() == Docurec.GetChave())
            return true;
    return false;
}

bool TColDocurec::Adicionar(TDocurec* Docurec)
{
    // The document must not be null. On false the list has not taken it, so it stays with the
    // caller.
    if (ContemChave(*Docurec))
        return false;
    TListaDe<TDocurec>::Adicionar(Docurec);
    return true;
}

bool TColDocurec::ContemDocumento(const TDocurec& Docurec) const
{
    const auto texto = [](const TDocurec& d) {
        // GetCliente never returns null, so a document without a client needs no check; reading it
        // creates an empty one.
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
    // Situation "3" gives 3 and picks the third text, "Parc. Liquidado". Text that is not one
    // character long gives 0, which is outside 1 to 7 and ends as sixteen spaces.
    const int codigo = Situacao.size() == 1 ? Situacao.at(0).unicode() - '0' : 0;
    const QString descricao = codigo >= 1 && codigo <= 7 ? QString::fromLatin1(kDescricoes[codigo - 1]) : QString();
    return descricao.leftJustified(16, QLatin1Char(' '));
}
