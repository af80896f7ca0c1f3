#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class TSQLConnection;
class TVendaNF;

// The check of retained FCP before an invoice is billed: a product with
// substitution tax whose last purchase carried retained FCP needs an FCP
// rate for the branch's state, in the product's register (ALIQFCPPORUF) or
// in an active tax profile of the branch, the product and the operation.
// Each product is looked at once per object, whatever the number of
// documents and items it is in.
class TFCPRetidoBO {
public:
    TFCPRetidoBO(TSQLConnection* Conexao, const QString& CodEmpresa);

    // The most recent purchase (up to now) of the product and grade at the
    // branch carried retained FCP: both its base and its value per unit are
    // above 0. A failure is raised as "Houve um erro ao pesquisar o FCP da
    // última nota.".
    bool FFCPRetidoUltimaEntrada(const QString& CodProd, const QString& CodGrade);

    // Looks at the items of the document, CodOper being the operation of
    // its order; the products without a rate are kept. Any failure is
    // raised as "Houve um problema ao verificar se existe alíquota FCP nos
    // produtos.".
    void Examinar(const TVendaNF& Venda, const QString& CodOper);

    // The products without a rate as "code - description", sorted.
    QStringList Linhas() const;
    // The heading of the inconsistency list, its lines broken by Quebra.
    QString Mensagem(const QString& Quebra) const;
    // Adds each product without a rate to the shared inconsistency list
    // (title "Alíquota de FCP não cadastrada.").
    void AdicionaInconsistencias(const QString& Quebra) const;

    const QString& UF() const { return uf_; }

private:
    bool temAliquota(const QString& CodProd, const QString& CodOper);

    TSQLConnection* conexao_;
    QString filial_;
    QString uf_;
    QSet<QString> examinados_;
    QStringList linhas_;
};
