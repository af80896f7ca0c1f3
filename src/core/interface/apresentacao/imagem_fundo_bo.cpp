#include "core/interface/apresentacao/imagem_fundo_bo.h"

#include "core/esquema/funcoes_bd.h"
#include "core/interface/apresentacao/imagemfundo_dao.h"

#include <QVariant>

TImagemFundoBO::TImagemFundoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TImagemFundoBO::porFilial()
{
    return TFuncoesBD::ExisteCampo(conexao_, QStringLiteral("IMAGEMFUNDO"), QStringLiteral("CODEMPRESA"));
}

QVariant TImagemFundoBO::ler(const QString& Usuario, const QString* Filial)
{
    return TImagemfundoDao(conexao_).Imagem(Usuario, Filial);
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
    TImagemfundoDao dao(conexao_);
    int apagadas = 0;
    if (porFilial())
        apagadas = dao.ExcluiUma(Usuario, &Filial);
    if (apagadas == 0)
        dao.ExcluiUma(Usuario, nullptr);
}

void TImagemFundoBO::Grava(const QString& Usuario, const QString& Filial, const QByteArray& Imagem)
{
    const QString* filial = porFilial() ? &Filial : nullptr;
    TImagemfundoDao dao(conexao_);
    if (dao.AlteraImagem(Usuario, filial, Imagem) > 0)
        return;
    dao.Inclui(Usuario, filial, Imagem);
}
