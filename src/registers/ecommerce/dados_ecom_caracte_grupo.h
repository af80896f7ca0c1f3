#pragma once

#include <QString>
#include <QStringList>
#include <QVariantHash>

class TListaEComDadoCaracteGrupo;
class TSQLConnection;
struct TEComCaracteGrupo;
struct TEComDadoCaracteGrupo;

// The rules of a product's values of its group's store characteristics:
// reading the characteristics and the values they allow, listing the values
// a product holds, checking a value, numbering new values and writing the
// product's values back.
//
// Runs on the connection given (not owned) and starts, commits or rolls
// back nothing: the caller's transaction holds a save. Every value is
// bound. Where an operation names its message, any failure inside it is
// raised again as that message with the failure's text in it. Main thread
// only.
class TDmEComCaracteGrupo {
public:
    explicit TDmEComCaracteGrupo(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    void SetConexao(TSQLConnection* Conexao) { conexao_ = Conexao; }
    TSQLConnection* Conexao() const { return conexao_; }

    // Raises "Erro ao realizar o carregamento da característica de
    // grupo:\r%s", also around "A característica com o código \"%s\" não
    // foi encontrada.".
    void CarregaCaracteristica(const QString& Cod, TEComCaracteGrupo& Caracteristica);
    // Empties Lista, then one entry per active characteristic of the
    // product's group and per value stored: an entry without a stored value
    // only when its characteristic is mandatory (blank and marked active) or
    // IncluirSemDados holds. Mandatory characteristics first, then by name.
    // Raises "Erro ao realizar a listagem de dados de características
    // filtrada por produto:\r%s".
    void ListaDadosDoProduto(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista, bool IncluirSemDados);
    // The same over every characteristic of the group given. Raises "Erro
    // ao realizar a listagem de dados de características filtrada por grupo
    // e produto:\r%s".
    void ListaDadosDoGrupo(const QString& CodGrupo, const QString& CodProd, bool IncluirSemDados,
                           TListaEComDadoCaracteGrupo& Lista);
    // The product holds that value of the characteristic, compared as
    // stored. Raises "Erro ao realizar a verificação de existência do dado
    // da característica de grupo:\r%s".
    bool ExisteDado(const QString& CodCaracteGrupo, const QString& CodProd, const QString& Descricao);
    // Item as the stored value (its code and flags), or as a new value of
    // the characteristic without it. Raises "Erro ao realizar a consulta do
    // dado da característica de grupo:\r%s".
    void ConsultaDado(const QString& CodCaracteGrupo, const QString& CodProd, TEComDadoCaracteGrupo& Item,
                      const QString& Descricao);
    // The value is one the characteristic allows.
    bool ValorValido(const QString& CodCaracteGrupo, const QString& Descricao);
    // Items becomes the values the characteristic allows, in order.
    void ListaValores(const QString& CodCaracteGrupo, QStringList& Items);
    // The next value code of the characteristic in the product: "00000001"
    // for the first. Raises "Erro ao gerar o código: %s".
    QString GeraCodigoDado(const QString& CodCaracteGrupo, const QString& CodProd);
    // The search over a group's active characteristics for the search
    // dialog, which binds the group as its PCodComp.
    QString SQLCaracteristicasDoGrupo() const;
    // Raises "Erro ao excluir os Dados de Características do Produto
    // %s:\r%s".
    void ExcluiDadosDoProduto(const QString& CodProd);
    // Writes the product's values in list order: a value stored already is
    // updated, a new one numbered and inserted, a stored one blanked,
    // inactive and not mandatory deleted; then every other stored value of
    // the product goes. The active mark each entry carries is the one
    // written.
    void GravaDados(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista);

private:
    static void LeCaracteristica(const QVariantHash& Linha, TEComCaracteGrupo& Caracteristica);
    static void LeDadoCaracteristica(const QVariantHash& Linha, TEComDadoCaracteGrupo& Item);
    static void PreencheLista(const QList<QVariantHash>& Linhas, TListaEComDadoCaracteGrupo& Lista,
                              bool IncluirSemDados);

    TSQLConnection* conexao_;
};
