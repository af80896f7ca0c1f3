#include "core/instalacao/versao_sistema_dao.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/instalacao/versao_sistema_model.h"

namespace {

bool versaoEmBranco(const QString& Texto)
{
    return Texto.trimmed().isEmpty();
}

// The workstation's row by its three identifying columns; without values
// the condition takes them from the row written.
const QString kLinhaDaEstacao =
    QStringLiteral("MAQUINA = :MAQUINA AND SERIEHD = :SERIEHD AND SISTEMA = :SISTEMA");

TVersaoSistemaModel linhaVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                const QString& Versao, const QDateTime& Data)
{
    TVersaoSistemaModel linha;
    linha.SerieHD = SerieHD;
    linha.Maquina = Maquina;
    linha.Sistema = Sistema;
    linha.Versao = Versao;
    linha.Data = Data;
    return linha;
}

}  // namespace

TVersaoSistemaDao::TVersaoSistemaDao()
{
    NomeTabela = QStringLiteral("VERSAO_SISTEMA");
    ClasseModelo = &TVersaoSistemaModel::staticMetaObject;
    try {
        Conexao = TConexao::getInstancia()->GetConexao();
    } catch (const std::exception&) {
        // Without the database every operation answers "nothing".
    }
}

std::unique_ptr<TVersaoSistemaModel> TVersaoSistemaDao::linhaDaEstacao(const QString& Maquina, const QString& SerieHD,
                                                                       const QString& Sistema)
{
    return Retornar<TVersaoSistemaModel>(TCondicaoSQL(kLinhaDaEstacao, {{QStringLiteral("MAQUINA"), Maquina},
                                                                        {QStringLiteral("SERIEHD"), SerieHD},
                                                                        {QStringLiteral("SISTEMA"), Sistema}}));
}

QDateTime TVersaoSistemaDao::RetornarData(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return datas::dataZero();
    try {
        const auto linha = linhaDaEstacao(Maquina, SerieHD, Sistema);
        return linha ? linha->Data : datas::dataZero();
    } catch (const std::exception&) {
        return datas::dataZero();
    }
}

QString TVersaoSistemaDao::RetornarVersao(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return {};
    try {
        const auto linha = linhaDaEstacao(Maquina, SerieHD, Sistema);
        return linha ? linha->Versao : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool TVersaoSistemaDao::InserirVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                      const QString& Versao, const QDateTime& Data)
{
    if (versaoEmBranco(SerieHD) || versaoEmBranco(Maquina) || versaoEmBranco(Versao) || datas::ehDataZero(Data))
        return false;
    try {
        const TVersaoSistemaModel linha = linhaVersao(SerieHD, Maquina, Sistema, Versao, Data);
        return Inserir(&linha);
    } catch (const std::exception&) {
        return false;
    }
}

void TVersaoSistemaDao::AtualizarVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                        const QString& Versao, const QDateTime& Data)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(Versao) || versaoEmBranco(SerieHD) || datas::ehDataZero(Data))
        return;
    try {
        const TVersaoSistemaModel linha = linhaVersao(SerieHD, Maquina, Sistema, Versao, Data);
        Atualizar(&linha, TCondicaoSQL(kLinhaDaEstacao));
    } catch (const std::exception&) {
    }
}
