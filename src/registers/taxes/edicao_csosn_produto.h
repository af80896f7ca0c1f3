#pragma once

#include "model/impostos/codigos/situacoes/csosn.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TSQLConnection;

// The CSOSN rows of one product as the "CSOSN por Produto" dialog edits them,
// in memory: one code per person type ("F" natural person, "J" legal entity)
// and operation ("Est" within the state, "Int" interstate, "Ext" abroad), at
// most one of them the product's default. Nothing is written here: the
// result is a new list of CSOSN_PROD rows the product register stores with
// the product. The CSOSN register is read once, on the connection given.
class TEdicaoCsosnProduto {
public:
    struct TLinha {
        QString Codigo;
        QString Descricao;
        QString Operacao;    // "Est", "Int" or "Ext"
        QString TipoPessoa;  // "F" or "J"
        bool Padrao = false;
    };

    // What the dialog's OK leads to.
    enum class TResultadoOk {
        NovaLista,        // the rows become the caller's new list
        ListaDoChamador,  // the caller's list stays (or goes, when nothing was shown)
        SemLancamento,    // "Não existe lançamento de CSOSN para este produto."
        SemPadrao,        // "Não existe CSOSN padrão"
    };

    TEdicaoCsosnProduto(TSQLConnection* Conexao, QString CodProd);
    ~TEdicaoCsosnProduto();

    // "Est", "Int", "Ext" for the operations 0, 1, 2 and back (-1 unknown);
    // "F", "J" for the person types 0, 1 and back.
    static QString SiglaOperacao(int Operacao);
    static int OperacaoDaSigla(const QString& Sigla);
    static QString SiglaPessoa(int TipoPessoa);
    static int PessoaDaSigla(const QString& Sigla);
    // The typed code padded to four digits with leading zeros.
    static QString Completo(const QString& Codigo);

    // Fills the rows. From the database: the product's stored rows whose code
    // is registered. From Lista: its rows, each given the dialog's product
    // code; without Lista, the stored rows in code order; either way codes of
    // three characters or fewer and "0000" are left out, and a code the
    // register lacks shows without description. True when the source held at
    // least one row.
    bool Carregar(TColCSOSNPorProduto* Lista, bool CarregarDoBanco);
    // Whether rows were shown by Carregar (the caller's list is then the one
    // kept when the product's profile gives the CSOSN).
    bool MostrouLinhas() const { return mostrouLinhas_; }

    // The registered code's description, or nothing when the code (compared
    // exactly) is not registered.
    std::optional<QString> Descricao(const QString& Codigo) const;

    const QList<TLinha>& Linhas() const { return linhas_; }
    const QString& CodProd() const { return codProd_; }
    bool TemPadrao() const;
    // The row (other than Ignorar) with that person type and operation, or -1.
    int LinhaDoPar(const QString& TipoPessoa, const QString& Operacao, int Ignorar = -1) const;
    // Appends the row (Linha -1) or replaces row Linha; the code is padded.
    void Gravar(int Linha, TLinha Nova);
    void Excluir(int Linha);

    // The branch counts as Simples Nacional: its tax regime "S" or its NF-e
    // regime code "1" or "2".
    bool FilialSimplesNacional() const;
    // The tax-profile setting "Considerar o CSOSN do Perfil de Imposto".
    bool ConsiderarCSOSNPerfil() const;
    TResultadoOk ConfereOk(bool VinculadoPerfil) const;
    // The rows in their order as CSOSN_PROD rows of the dialog's product.
    std::unique_ptr<TColCSOSNPorProduto> MontarLista() const;

private:
    void acrescentar(const TCSOSNPorProduto& Linha, const QString& Descricao);

    TSQLConnection* conexao_;
    QString codProd_;
    std::unique_ptr<TColCsosn> cadastro_;
    QList<TLinha> linhas_;
    bool mostrouLinhas_ = false;
};
