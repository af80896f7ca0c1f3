#include "core/interface/imagem_fundo_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"

#include <QVariant>

TImagemFundoBO::TImagemFundoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TImagemFundoBO::porFilial()
{
    return TFuncoesBD::ExisteCampo(conexao_, QStringLiteral("IMAGEMFUNDO"), QStringLiteral("CODEMPRESA"));
}

QVariant TImagemFundoBO::ler(const QString& Usuario, const QString* Filial)
{
    TSQLQuery q(conexao_);
    if (Filial) {
        q.SQL() << QStringLiteral("Select * From Imagemfundo Where Usuario = :pUsuario And Codempresa = :pCodempresa");
        q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(*Filial);
    } else {
        q.SQL() << QStringLiteral("Select * From Imagemfundo Where Usuario = :pUsuario");
    }
    q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return {};
    const QVariant imagem = q.FieldByName(QStringLiteral("IMAGEM")).AsVariant();
    return imagem.isNull() ? QVariant(QByteArray()) : imagem;
}

QByteArray TImagemFundoBO::Imagem(const QString& Usuario, const QString& Filial)
{
    QVariant linha;
    if (porFilial())
        linha = ler(Usuario, &Filial);
    if (!linha.isValid())
        linha = ler(Usuario, nullptr);
    if (!linha.isValid())
        linha = ler(QStringLiteral("ALL"), nullptr);
    return linha.toByteArray();
}

void TImagemFundoBO::Apaga(const QString& Usuario, const QString& Filial)
{
    int apagadas = 0;
    if (porFilial()) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("Delete From Imagemfundo Where Usuario = :pUsuario And Codempresa = :pCodempresa Rows 1");
        q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
        q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(Filial);
        q.ExecSQL();
        apagadas = q.RowsAffected();
    }
    if (apagadas == 0) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("Delete From Imagemfundo Where Usuario = :pUsuario Rows 1");
        q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
        q.ExecSQL();
    }
}

void TImagemFundoBO::Grava(const QString& Usuario, const QString& Filial, const QByteArray& Imagem)
{
    const bool filial = porFilial();
    const QString filtro = filial ? QStringLiteral(" Where Usuario = :pUsuario And Codempresa = :pCodempresa")
                                  : QStringLiteral(" Where Usuario = :pUsuario");
    TSQLQuery alterar(conexao_);
    alterar.SQL() << QStringLiteral("Update Imagemfundo Set Imagem = :pImagem") + filtro + QStringLiteral(" Rows 1");
    alterar.ParamByName(QStringLiteral("pImagem")).SetAsBlob(Imagem);
    alterar.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    if (filial)
        alterar.ParamByName(QStringLiteral("pCodempresa")).SetAsString(Filial);
    alterar.ExecSQL();
    if (alterar.RowsAffected() > 0)
        return;
    TSQLQuery incluir(conexao_);
    if (filial) {
        incluir.SQL() << QStringLiteral(
            "Insert Into Imagemfundo (Usuario, Codempresa, Imagem) Values (:pUsuario, :pCodempresa, :pImagem)");
        incluir.ParamByName(QStringLiteral("pCodempresa")).SetAsString(Filial);
    } else {
        incluir.SQL() << QStringLiteral("Insert Into Imagemfundo (Usuario, Imagem) Values (:pUsuario, :pImagem)");
    }
    incluir.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    incluir.ParamByName(QStringLiteral("pImagem")).SetAsBlob(Imagem);
    incluir.ExecSQL();
}
