#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TColCadsegm;
class TCdoperc;
class TCst_ipi;
template <class T>
class TListaDe;
struct TCondicaoSQL;
class TColClasfisc;
class TColPerfilimposto;
class TColPerfilimposto_filial;
class TColPerfilimposto_itens;
class TColPerfilimposto_operacao;
class TColPerfilimposto_tributacao;
class TColPerfilimposto_tributacao_uf;
class TPerfilimposto;
class TPerfilimposto_tributacao;
class TSQLConnection;

namespace perfilImposto {

// The settings a profile choice follows: whether taxations by fiscal
// classification and by market segment are considered, and their priority
// numbers (the lower is tried first).
struct TConfiguracaoEscolha {
    bool UsaClassificacao = false;
    bool UsaSegmento = false;
    int OrdemClassificacao = 0;
    int OrdemSegmento = 0;
};

// The taxation a lookup asks for: the default one, the one of the product's
// classification, the one of the customer's segment, the one of both.
enum class TBusca { Padrao, Classificacao, Segmento, Ambos };

// The one statement of the order in which a profile's taxations are
// chosen: the lookups to try, the first that finds a profile wins.
//   1. Both codes, when both switches are on and both codes are given.
//   2. Classification and segment, each when its switch is on and its code
//      is not blank: the lower priority number first, classification on a
//      tie (and when the segment's number is -1).
//   3. The default taxation.
QList<TBusca> OrdemDasBuscas(const TConfiguracaoEscolha& Config, const QString& CodClasfis,
                             const QString& CodSegmento);

}  // namespace perfilImposto

// Chooses the tax profile of an item, and serves the tax-profile register
// and the product screens. It keeps no state: each call works on the shared
// connection (TConexao) with DAOs of its own.
class TPerfilImpostoController {
public:
    static TPerfilImpostoController* getInstancia();

    // --- Choice ---------------------------------------------------------

    // The profile that applies to the product sold by the branch under the
    // operation, for the product's classification and the customer's
    // segment (either may be empty), in the order of OrdemDasBuscas; the
    // settings read afresh. nullptr when none applies. Raises "Falha ao
    // retornar dados do Perfil de Imposto para NF. " and the cause.
    std::unique_ptr<TPerfilimposto> RetornaPerfilImposto(const QString& CodProd, const QString& CodEmpresa,
                                                         const QString& CodOper, const QString& CodClasfis,
                                                         const QString& CodSegmento);
    // The same for tax substitution: the default taxation must belong to a
    // profile with the Simples Nacional ST codes in some state.
    std::unique_ptr<TPerfilimposto> RetornaPerfilImpostoST(const QString& CodProd, const QString& CodEmpresa,
                                                           const QString& CodOper, const QString& CodClasfis,
                                                           const QString& CodSegmento);
    // The same two with settings read once by the caller (one calculation).
    std::unique_ptr<TPerfilimposto> RetornaPerfilImposto(const perfilImposto::TConfiguracaoEscolha& Config,
                                                         const QString& CodProd, const QString& CodEmpresa,
                                                         const QString& CodOper, const QString& CodClasfis,
                                                         const QString& CodSegmento, bool ST = false);
    // The settings of the choice, from the tax-profile settings and the keys
    // ORDEM_CLASFISCAL_PERFIL and ORDEM_SEGMENTO_PERFIL (0 when missing).
    perfilImposto::TConfiguracaoEscolha ConfiguracaoEscolha();
    // Whether the profile's CSOSN is taken into account (false without a
    // settings row).
    bool ConsiderarCSOSNPerfil();

    // --- Maintenance ----------------------------------------------------
    //
    // The writers run in the shared connection's transaction when one is
    // running, and leave it to its owner; otherwise in one of their own,
    // committed at the end and rolled back on failure. Each leaves an audit
    // trail in the movement log.

    // Saves the whole profile: a new one (Id 0) gets its key; an existing
    // one keeps the keys of the taxation rows still given, loses the others
    // and gets its branches, operations and per-state rows anew. Raises
    // "Falha ao gravar os dados do Perfil de Imposto." and the reason.
    bool GravarPerfilImposto(TPerfilimposto& Perfil, const TColPerfilimposto_filial& Filiais,
                             const TColPerfilimposto_operacao& Operacoes,
                             const TColPerfilimposto_tributacao& Tributacoes);
    // Deletes the profile with all its rows; false for key 0. Raises "Falha
    // ao excluir os dados do Perfil de Imposto. \r" and the reason.
    bool ExcluirPerfilImposto(const TPerfilimposto& Perfil);
    // Links the product to the profiles of Itens, replacing its links when
    // Substituir, else beside them. Raises "Falha ao gravar os dados do item
    // do Perfil de Imposto." and the reason.
    bool GravarItensProduto(const QString& CodProd, const TColPerfilimposto_itens& Itens, bool Substituir);
    // Unlinks the product from every profile; false for an empty code.
    bool ExcluirItensProduto(const QString& CodProd);
    // The audit rows of a profile (action 0 insert, 1 delete, 2 change) and
    // of a product's links; other actions write nothing. They run in the
    // caller's transaction and raise "Falha ao gravar os dados de LOG do
    // (Item do) Perfil de Imposto." and the reason.
    void GravaLogPerfil(int Acao, const TPerfilimposto& Perfil, const TColPerfilimposto_filial& Filiais,
                        const TColPerfilimposto_operacao& Operacoes, const TPerfilimposto_tributacao& Tributacao,
                        const TColPerfilimposto_tributacao_uf* TributacoesUF);
    void GravaLogItens(const QString& CodProd, const TColPerfilimposto_itens* Itens, int Acao);

    // Reading, for the register's screens; each failure raises its prefix
    // and the reason. A list that finds nothing is nullptr.
    std::unique_ptr<TPerfilimposto> RetornaPerfil(int Id);
    void RetornaIdAnterior(int Id, QString& Texto);
    void RetornaIdProximo(int Id, QString& Texto);
    std::unique_ptr<TColPerfilimposto_tributacao> RetornaTributacoes(int IdPerfil);
    std::unique_ptr<TColPerfilimposto_tributacao_uf> RetornaTributacoesUF(int IdPerfil, int IdTributacao);
    std::unique_ptr<TColPerfilimposto_operacao> RetornaOperacoes(int IdPerfil);
    std::unique_ptr<TColPerfilimposto_filial> RetornaFiliais(int IdPerfil);
    std::unique_ptr<TColPerfilimposto_itens> RetornaItens(int IdPerfil);
    std::unique_ptr<TColPerfilimposto_itens> RetornaItensProduto(const QString& CodProd, bool CarregarProduto);
    std::optional<QStringList> RetornaIdsPerfisOperacao(const QString& CodOper, const QString& CodEmpresa);
    std::unique_ptr<TColPerfilimposto> RetornaPerfisPorClassificacao();
    std::unique_ptr<TColPerfilimposto> RetornaPerfisPorSegmento();
    bool ExisteItemVinculado(int IdPerfil);
    bool ProdutoTemPerfil(const QString& CodProd);
    // The operation types of the condition; an empty one gives the active
    // types of the kinds a profile may list (2, 3, 4, 9, A and B), by kind
    // and code.
    std::unique_ptr<TListaDe<TCdoperc>> RetornaTiposOperacao(const TCondicaoSQL& Where);
    std::unique_ptr<TColClasfisc> RetornaClassificacoesFiscais();
    std::unique_ptr<TListaDe<TCst_ipi>> RetornaCSTsIPI();
    std::unique_ptr<TColCadsegm> RetornaSegmentos();
    // Descricao := the description of the product group (product type);
    // empty when the code has none.
    void RetornaDescricaoGrupo(const QString& CodGrupo, QString& Descricao);
    void RetornaDescricaoTipoProduto(const QString& Codigo, QString& Descricao);
    // The profiles for the search screen: each non-empty argument narrows
    // it (the description as a part, upper-cased; the others equal).
    std::unique_ptr<TColPerfilimposto> Pesquisar(const QString& Descricao, const QString& CodEmpresa,
                                                 const QString& CodOper, const QString& CodProd,
                                                 const QString& CodClasfis, const QString& CodSegmento);

    // True when the code is NOT registered.
    bool CFOPInvalido(const QString& Cfop);
    bool CSOSNInvalido(const QString& Csosn);
    bool CSTInvalido(const QString& Cst);
    bool CSTCFOPInvalido(const QString& Cst, const QString& Cfop);

    // Whether profiles may be changed here: not on an integrated machine of
    // the offline integration that is not its server (the server's copies
    // would overwrite the change).
    bool PermiteAlterar();

private:
    friend class TPerfisImpostoDoCalculo;
    TPerfilImpostoController() = default;
    TSQLConnection* conexao() const;
    // ConfiguracaoEscolha with the choice's failure text.
    perfilImposto::TConfiguracaoEscolha configuracaoDaEscolha();
};

// The profiles of one calculation: the settings are read once, and each
// product, branch, operation, classification and segment is looked up
// once, however many items ask. The answers stay valid while this object
// lives; nullptr means no profile applies.
class TPerfisImpostoDoCalculo {
public:
    TPerfisImpostoDoCalculo();
    ~TPerfisImpostoDoCalculo();

    const TPerfilimposto* Perfil(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper,
                                 const QString& CodClasfis, const QString& CodSegmento);
    const TPerfilimposto* PerfilST(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper,
                                   const QString& CodClasfis, const QString& CodSegmento);

private:
    const TPerfilimposto* buscar(bool ST, const QString& CodProd, const QString& CodEmpresa, const QString& CodOper,
                                 const QString& CodClasfis, const QString& CodSegmento);

    std::optional<perfilImposto::TConfiguracaoEscolha> config_;
    QHash<QString, std::shared_ptr<TPerfilimposto>> respostas_;
};
