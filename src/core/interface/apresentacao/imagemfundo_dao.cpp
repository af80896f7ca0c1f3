#include "core/interface/apresentacao/imagemfundo_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QVariant TImagemfundoDao::Imagem(const QString& Usuario, const QString* Filial)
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

int TImagemfundoDao::ExcluiUma(const QString& Usuario, const QString* Filial)
{
    TSQLQuery q(conexao_);
    if (Filial) {
        q.SQL() << QStringLiteral("Delete From Imagemfundo Where Usuario = :pUsuario And Codempresa = :pCodempresa Rows 1");
        q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
        q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(*Filial);
    } else {
        q.SQL() << QStringLiteral("Delete From Imagemfundo Where Usuario = :pUsuario Rows 1");
        q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    }
    q.ExecSQL();
    return q.RowsAffected();
}

int TImagemfundoDao::AlteraImagem(const QString& Usuario, const QString* Filial, const QByteArray& Imagem)
{
    const QString filtro = Filial ? QStringLiteral(" Where Usuario = :pUsuario And Codempresa = :pCodempresa")
                                  : QStringLiteral(" Where Usuario = :pUsuario");
    TSQLQuery alterar(conexao_);
    alterar.SQL() << QStringLiteral("Update Imagemfundo Set Imagem = :pImagem") + filtro + QStringLiteral(" Rows 1");
    alterar.ParamByName(QStringLiteral("pImagem")).SetAsBlob(Imagem);
    alterar.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    if (Filial)
        alterar.ParamByName(QStringLiteral("pCodempresa")).SetAsString(*Filial);
    alterar.ExecSQL();
    return alterar.RowsAffected();
}

void TImagemfundoDao::Inclui(const QString& Usuario, const QString* Filial, const QByteArray& Imagem)
{
    TSQLQuery incluir(conexao_);
    if (Filial) {
        incluir.SQL() << QStringLiteral(
            "Insert Into Imagemfundo (Usuario, Codempresa, Imagem) Values (:pUsuario, :pCodempresa, :pImagem)");
        incluir.ParamByName(QStringLiteral("pCodempresa")).SetAsString(*Filial);
    } else {
        incluir.SQL() << QStringLiteral("Insert Into Imagemfundo (Usuario, Imagem) Values (:pUsuario, :pImagem)");
    }
    incluir.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    incluir.ParamByName(QStringLiteral("pImagem")).SetAsBlob(Imagem);
    incluir.ExecSQL();
}
