#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pagamentos/cartoes/bandeiracartao.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/produtobandeiracartao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

// A column of a receivable document whose setter notes the change, so that
// a write sends only the columns that changed since the row was read.
#define MOVANTA_COLUNA_DOCUREC(Tipo, Nome, Padrao)                                \
    Q_PROPERTY(Tipo Nome READ Get##Nome WRITE Set##Nome)                        \
public:                                                                         \
    Tipo Get##Nome() const { return m_##Nome; }                                 \
    void Set##Nome(const Tipo& Valor)                                           \
    {                                                                           \
        if (Valor != m_##Nome) {                                                \
            RegistrarAlteracao(QLatin1String(#Nome).toString().toUpper());      \
            m_##Nome = Valor;                                                   \
        }                                                                       \
    }                                                                           \
                                                                                \
private:                                                                        \
    Tipo m_##Nome = Padrao;

#define MOVANTA_COLUNA_DOCUREC_F(Tipo, Nome, Padrao, Fatos) \
    Q_CLASSINFO(#Nome, Fatos)                               \
    MOVANTA_COLUNA_DOCUREC(Tipo, Nome, Padrao)

// One amount a customer owes a branch: an installment of a sale, a grouped
// invoice ("FT") or a card or covenant receivable; one DOCUREC row, keyed by
// branch, customer, document type and document number.
//
// Every property that holds a column's value bears the column's name. A
// setter given a value other than the one held (compared exactly) notes the
// column in Alteracoes at its first change; the customer, covenant, brand
// and brand product note theirs when the new object's code differs from the
// held one's, with the path of the value to write ("CLIENTE.CODCLIENTE").
// The document owns (shares) the objects it holds; reading Cliente while
// none is held gives a new empty customer, kept.
class TDocurec {
    Q_GADGET
    MOVANTA_COLUNA_DOCUREC(QString, Codempresa, {})
    Q_PROPERTY(QString CodCliente READ GetCodCliente WRITE SetCodCliente)
    MOVANTA_FATOS(CodCliente, "fora")
    Q_PROPERTY(TCliente* Cliente READ GetCliente)
    MOVANTA_COLUNA_DOCUREC(QString, Tipodocto, {})
    MOVANTA_COLUNA_DOCUREC(QString, Coddocto, {})
    MOVANTA_COLUNA_DOCUREC(QDateTime, Dt_venda, {})
    MOVANTA_COLUNA_DOCUREC(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA_DOCUREC_F(QDateTime, Dt_vencimento, {}, "dia")
    MOVANTA_COLUNA_DOCUREC(QString, Codmoeda, {})
    MOVANTA_COLUNA_DOCUREC(double, Valorvenda, 0)
    MOVANTA_COLUNA_DOCUREC(double, Valordocto, 0)
    MOVANTA_COLUNA_DOCUREC(double, Valordesc, 0)
    MOVANTA_COLUNA_DOCUREC(double, Valorpago, 0)
    MOVANTA_COLUNA_DOCUREC(double, Valordevol, 0)
    MOVANTA_COLUNA_DOCUREC(QString, Nossonumero, {})
    MOVANTA_COLUNA_DOCUREC(QString, Numord, {})
    MOVANTA_COLUNA_DOCUREC(QString, Numdocorig, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codbanco, {})
    MOVANTA_COLUNA_DOCUREC(QString, Agencia, {})
    MOVANTA_COLUNA_DOCUREC(QString, Conta, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codvendedor, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codcart, {})
    MOVANTA_COLUNA_DOCUREC(double, Comissao, 0)
    MOVANTA_COLUNA_DOCUREC(QString, Contacxa, {})
    MOVANTA_COLUNA_DOCUREC(QString, Emitiuboleta, {})
    MOVANTA_COLUNA_DOCUREC(QString, Sist_manu, {})
    MOVANTA_COLUNA_DOCUREC(QString, Situacao, {})
    MOVANTA_COLUNA_DOCUREC(QString, Observacao, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codoper, {})
    MOVANTA_COLUNA_DOCUREC(QString, Ordem, {})
    MOVANTA_COLUNA_DOCUREC(double, Quantitens, 0)
    MOVANTA_COLUNA_DOCUREC(double, Txantecip, 0)
    MOVANTA_COLUNA_DOCUREC(double, Despadic, 0)
    MOVANTA_COLUNA_DOCUREC_F(QString, Anotacoes, {}, "blob")
    MOVANTA_COLUNA_DOCUREC(QString, Numdocbco, {})
    MOVANTA_COLUNA_DOCUREC(QString, Tipovinculo, {})
    Q_PROPERTY(TCartcon* Convenio READ GetConvenio)
    MOVANTA_COLUNA_DOCUREC(QString, Codplanovinculo, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codformavinculo, {})
    MOVANTA_COLUNA_DOCUREC(double, Taxaretencao, 0)
    MOVANTA_COLUNA_DOCUREC(int, Codproj, 0)
    MOVANTA_COLUNA_DOCUREC(double, Descfinanc, 0)
    MOVANTA_COLUNA_DOCUREC(QString, Codcobrador, {})
    MOVANTA_COLUNA_DOCUREC(double, Txmanutencao, 0)
    MOVANTA_COLUNA_DOCUREC(QString, Gerouremessa, {})
    MOVANTA_COLUNA_DOCUREC(QString, Codautorizacao, {})
    MOVANTA_COLUNA_DOCUREC(QString, Doctoautorizacao, {})
    Q_PROPERTY(TBandeiracartao* Bandeira READ GetBandeira)
    Q_PROPERTY(TProdutobandeiracartao* ProdutoBandeira READ GetProdutoBandeira)
    // The row reader leaves the bank slip's surcharge alone: only a write
    // that sets it sends it.
    MOVANTA_COLUNA_DOCUREC_F(double, AcrescimoBoleto, 0, "fora")
    Q_PROPERTY(int IncluiDoctoSpedF500 READ GetIncluiDoctoSpedF500 WRITE SetIncluiDoctoSpedF500)
    MOVANTA_FATOS(IncluiDoctoSpedF500, "nova")
    MOVANTA_COLUNA_DOCUREC_F(int, Status_Boleto, 0, "nova")
    MOVANTA_COLUNA_DOCUREC_F(QString, QrCode_Boleto, {}, "nova")

public:
    TDocurec();
    ~TDocurec();
    TDocurec(const TDocurec&) = delete;
    TDocurec& operator=(const TDocurec&) = delete;

    // A column changed since the row was read, with the path of its value.
    struct Alteracao {
        QString Coluna;
        QString Caminho;
    };

    QString GetCodCliente() const { return codCliente_; }
    void SetCodCliente(const QString& Valor) { codCliente_ = Valor; }
    TCliente* GetCliente() const;
    void SetCliente(std::shared_ptr<TCliente> Cliente);
    TCartcon* GetConvenio() const { return convenio_.get(); }
    void SetConvenio(std::shared_ptr<TCartcon> Convenio);
    TBandeiracartao* GetBandeira() const { return bandeira_.get(); }
    void SetBandeira(std::shared_ptr<TBandeiracartao> Bandeira);
    TProdutobandeiracartao* GetProdutoBandeira() const { return produtoBandeira_.get(); }
    void SetProdutoBandeira(std::shared_ptr<TProdutobandeiracartao> Produto);
    int GetIncluiDoctoSpedF500() const { return incluiDoctoSpedF500_; }
    void SetIncluiDoctoSpedF500(int Valor) { incluiDoctoSpedF500_ = Valor; }
    // A plain value of the callers', no column.
    QString CodVinculo;

    const QString& GetChave() const { return chave_; }
    void SetChave(const QString& Valor) { chave_ = Valor; }
    const QString& GetChaveParcial() const { return chaveParcial_; }
    void SetChaveParcial(const QString& Valor) { chaveParcial_ = Valor; }

    // The changed columns, in the order of their first change.
    const QList<Alteracao>& Alteracoes() const { return alteracoes_; }
    void LimparAlteracoes() { alteracoes_.clear(); }
    // Notes Coluna as changed, with the path of its value (the column
    // itself when no path is given); a column already noted stays as it is.
    void RegistrarAlteracao(const QString& Coluna, const QString& Caminho = {});

    // What is still owed: the value less the discount and what was paid.
    double ValorEmAberto() const;

    // The value at a path of properties from Objeto: "A" a property of the
    // object (any case), "A.B" property B of the object held by property A,
    // and so on. Null when an object on the way is nil. Raises "Propriedade
    // A não é um objeto" when A holds no object.
    static void ValorPropriedade(const TObjetoRtti& Objeto, const QString& Caminho, QVariant& Valor);

private:
    mutable std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TCartcon> convenio_;
    std::shared_ptr<TBandeiracartao> bandeira_;
    std::shared_ptr<TProdutobandeiracartao> produtoBandeira_;
    QString codCliente_;
    int incluiDoctoSpedF500_ = 0;
    QString chave_;
    QString chaveParcial_;
    QList<Alteracao> alteracoes_;
};

// A list of receivable documents, without two of the same key. Whether it
// frees its documents is said when it is made; the lists the DAO returns
// do.
class TColDocurec : public TListaDe<TDocurec> {
    Q_GADGET
public:
    explicit TColDocurec(bool Dono = false) : TListaDe<TDocurec>(Dono) {}

    // True when a listed document has the same full key text.
    bool ContemChave(const TDocurec& Docurec) const;
    // Appends the document unless one of the same key is listed; whether
    // it was appended (one that was not stays the caller's).
    bool Adicionar(TDocurec* Docurec);
    // True when a listed document has the same number, type, customer code
    // and branch, the four texts joined as they are.
    bool ContemDocumento(const TDocurec& Docurec) const;
};

// The description a situation code of a document is shown with, padded
// with blanks to 16 characters ("Aberto", "Liquidado", ...); blanks for an
// unknown code. Situations "1", "3" and "5" are open, "2" and "3" settled
// in full or in part.
QString DescricaoSituacaoDocurec(const QString& Situacao);
