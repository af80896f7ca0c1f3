#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;
struct TEComDadoCaracteGrupo;

// The values of characteristics products hold (ECOM_DADOSCARACTGRUPO), its
// one writer, on the connection given (not owned), in whatever transaction
// the connection holds. Every value is bound; database errors reach the
// caller with their codes.
class TEcom_dadoscaractgrupoDao {
public:
    explicit TEcom_dadoscaractgrupoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The greatest value code of the characteristic in the product; empty
    // without one.
    QString MaiorCodigo(const QString& CodCaracteGrupo, const QString& CodProd);
    // Descricao trimmed, Ativo "S" or "N".
    void Insere(const TEComDadoCaracteGrupo& Dado);
    int Atualiza(const TEComDadoCaracteGrupo& Dado);
    int Exclui(const TEComDadoCaracteGrupo& Dado);
    int ExcluiDoProduto(const QString& CodProd);
    // Every row of the product whose characteristic code followed by its
    // value code is none of Mantidas; with Mantidas empty, every row.
    int ExcluiOutros(const QString& CodProd, const QStringList& Mantidas);

private:
    TCustomConnection* conexao_;
};
