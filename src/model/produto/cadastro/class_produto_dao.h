#pragma once

#include "model/produto/grades/class_grade.h"
#include "model/produto/cadastro/class_produto_base.h"
#include "model/produto/grades/sub_grade.h"

#include <QString>
#include <memory>
#include <unordered_map>

class QImage;
class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

namespace classproduto {

// The base of the light lookup's DAOs: the connection their statements run
// on (either kind, not owned) and whether the database has the e-commerce
// variants (table ECOM_PRODUTO_FILHO), decided once when the DAO is made.
class TClassDAO {
public:
    explicit TClassDAO(TCustomConnection* Conexao);
    virtual ~TClassDAO();
    TClassDAO(const TClassDAO&) = delete;
    TClassDAO& operator=(const TClassDAO&) = delete;

    TCustomConnection* Conexao() const { return conexao_; }
    bool TemEcommerce() const { return temEcommerce_; }

protected:
    // A statement of the DAO's own, prepared once while the DAO lives.
    TSQLQuery& Consulta(const QString& Texto);

private:
    TCustomConnection* conexao_;
    bool temEcommerce_;
    std::unordered_map<QString, std::unique_ptr<TSQLQuery>> consultas_;
};

// The kinds of the installation's three product search keys, read from
// their captions when the object is made.
class TClassParaPesq : public TClassDAO {
public:
    enum : int {
        ChaveDesconhecida = 0,
        ChaveCodigo = 1,
        ChaveReferencia = 2,
        ChaveReferenciaFabricante = 3,
    };

    explicit TClassParaPesq(TCustomConnection* Conexao);

    // The kind a caption stands for.
    static int TipoDaChave(const QString& Legenda);

    int Chave1 = ChaveDesconhecida;
    int Chave2 = ChaveDesconhecida;
    int Chave3 = ChaveDesconhecida;
};

// The light product lookup: which product a user meant by a code,
// reference or barcode, whether it is active or blocked, its grades and
// single values of it. It answers with small result objects and builds no
// full product; a product not found is no error (the result's Codprod is
// empty). The static operations make a DAO on the connection for the one
// call. Codes are tied to the logged branch as PARACAD.CODEMPRESAPROD says
// unless the caller asks for every branch. Database errors reach the
// caller unchanged. Every result belongs to the caller.
class TClassProdutoDAO : public TClassDAO {
public:
    explicit TClassProdutoDAO(TCustomConnection* Conexao);
    ~TClassProdutoDAO() override;

    static std::unique_ptr<TClassProdutoBaseComGrade> PesquisaProduto(TCustomConnection* Conexao,
                                                                      const QString& Codigo, bool SemBuscaPorCodigo,
                                                                      bool SemEmpresa);
    // The product of that code alone: its last six characters, zero-padded.
    static std::unique_ptr<TClassProdutoBaseComGrade> RetornaProdutoPorCodigo(TCustomConnection* Conexao,
                                                                              const QString& Codigo);
    static std::unique_ptr<TColGrade> RetornaGrades(TCustomConnection* Conexao, const QString& Codprod);
    static int RetornaTipoGrade(TCustomConnection* Conexao, const QString& Codprod);
    static void RetornaDescricao(TCustomConnection* Conexao, const QString& Codprod, QString& Descricao);
    static void RetornaCodigoNCM(TCustomConnection* Conexao, const QString& Codprod, QString& CodigoNCM);
    static void RetornaCodigoNBS(TCustomConnection* Conexao, const QString& Codprod, QString& CodigoNBS);
    // The current reference of an old one; for a text longer than 20
    // characters ReferenciaAtual is left as it was.
    static void RetornaReferenciaAtual(TCustomConnection* Conexao, const QString& Referencia,
                                       QString& ReferenciaAtual);
    static void RetornaCodBarraGrade(TCustomConnection* Conexao, const QString& Codprod, const QString& Codgrade,
                                     QString& CodBarra);

    // The product's grades ("0000" "GRADE PADRÃO" for a product without
    // grade rows); with Ecommerce, named as the e-commerce variants are.
    std::unique_ptr<TColGrade> ListaGrades(const QString& Codprod, bool Ecommerce);
    // The sub-grades the product's grades are made of, in SUBGRADE's order.
    std::unique_ptr<TColSubGrade> RetornaSubGradesProduto(const QString& Codprod);

private:
    struct Busca;

    std::unique_ptr<TClassProdutoBaseComGrade> pesquisaProduto(QString Codigo, bool SemBuscaPorCodigo,
                                                               bool SemEmpresa);
    std::unique_ptr<TClassProdutoBaseComGrade> retornaProdutoPorCodigo(const QString& Codigo);
    QString referenciaAtual(const QString& Referencia, const QString& Anterior);
    QString primeiroTexto(const QString& Sql, const QString& Codprod, const QString& Codgrade = {});

    bool pesquisaPorChave(Busca& b, int Chave, const QString& Texto);
    bool pesquisaPorCodigo(Busca& b, const QString& Texto, bool ComFiltro);
    bool pesquisaPorColuna(Busca& b, const QString& Coluna, const QString& Texto, int Tipo);
    bool pesquisaCodigoPrefixado(Busca& b, const QString& Texto);
    bool pesquisaCodBarraGrade(Busca& b, const QString& Texto);
    bool pesquisaCodBarraUnidade(Busca& b, const QString& Texto);
    QString filtro(const Busca& b, bool ComFiltro) const;
    TSQLQuery& abrir(const Busca& b, const QString& Sql, const QString& Texto, bool ComFiltro);
    void preencher(TClassProdutoBase& Produto, TSQLQuery& Q, const QString& ColunaReferencia, int Tipo);
    QString descricaoComposta(const QString& Codprod, const QString& Codgrade, bool Ecommerce);
};

// Loads a product's photo for the screens that show one while a product is
// looked for.
class TClassCarregaImagem {
public:
    TClassCarregaImagem() = delete;
    // Imagem is emptied, then takes the product's own photo or else the
    // installation's default one, when the settings say photos are shown.
    // A photo that cannot be read is told to the user by an information
    // box naming the product.
    static void CarregaFotoProduto(TSQLConnection* Conexao, const QString& Codprod, QImage& Imagem,
                                   const QString& Descricao);
};

}  // namespace classproduto
