/*
 * Answers questions about a branch's CNAE codes from two lists in memory and writes changes to the
 * database. CarregaCnaes and CarregaLinhas fill the lists, and until they run the lookups find
 * nothing. The writes leave the lists as they were, so CarregaLinhas must run again before
 * Principal, OutroPrincipal or GravaPrincipalNaFilial can see a change.
 */
#include "registers/taxes/cnae_filial_bo.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "core/db/custom_connection.h"
#include "registers/taxes/cad_cnae_filial_dao.h"
#include "registers/taxes/consultas_cnae_filial.h"

#include <utility>

TCNAEFilialBO::TCNAEFilialBO(TCustomConnection* Conexao, QString CodEmpresa)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa))
{
}

void TCNAEFilialBO::CarregaCnaes()
{
    cnaes_ = TConsultasCNAEFilial(conexao_).Cnaes();
}

bool TCNAEFilialBO::CnaeCadastrado(const QString& Codigo) const
{
    for (const auto& [codigo, descricao] : cnaes_)
        if (codigo == Codigo)
            return true;
    return false;
}

QString TCNAEFilialBO::Descricao(const QString& Codigo) const
{
    for (const auto& [codigo, descricao] : cnaes_)
        if (codigo == Codigo)
            return descricao;
    return {};
}

void TCNAEFilialBO::CarregaLinhas()
{
    auto lista = TCadCNAEFilialDAO(conexao_).RetornarLista(codEmpresa_);
    // A null result becomes an empty list, so rows read earlier do not linger.
    linhas_ = lista ? *lista : TColCadCNAEFilial{};
}

bool TCNAEFilialBO::FilialTem(const QString& Codigo) const
{
    for (const auto& l : linhas_)
        if (l.CodigoCNAE == Codigo)
            return true;
    return false;
}

bool TCNAEFilialBO::OutroPrincipal(const QString& Codigo) const
{
    // Compared as numbers, "0111301" and "111301" are the same code, so a missing leading zero
    // does not make a row its own rival.
    for (const auto& l : linhas_)
        if (l.Principal() && l.CodigoCNAE.toLongLong() != Codigo.trimmed().toLongLong())
            return true;
    return false;
}

QString TCNAEFilialBO::Principal() const
{
    for (const auto& l : linhas_)
        if (l.Principal())
            return l.CodigoCNAE;
    return {};
}

QString TCNAEFilialBO::Completa(const QString& Codigo)
{
    // "111301" becomes "0111301"; a text already longer than seven characters is not cut.
    return Codigo.trimmed().rightJustified(7, QLatin1Char('0'));
}

std::unique_ptr<TCadCNAEFilial> TCNAEFilialBO::Localiza(const QString& Codigo)
{
    return TCadCNAEFilialDAO(conexao_).Localizar(Codigo, codEmpresa_);
}

bool TCNAEFilialBO::EmUso(const QString& Codigo)
{
    return TCadCNAEFilialDAO(conexao_).RetornarEmUso(Codigo, codEmpresa_) != nullptr;
}

void TCNAEFilialBO::Inclui(const QString& Codigo, bool Principal)
{
    // The principal mark is stored as the text "1" or "0".
    const TCadCNAEFilial linha{Codigo, codEmpresa_, Principal ? QStringLiteral("1") : QStringLiteral("0")};
    conexao_->ExecutarEmTransacao([&] { TCadCNAEFilialDAO(conexao_).Inserir(linha); });
}

void TCNAEFilialBO::Altera(const QString& Codigo, bool Principal)
{
    const TCadCNAEFilial linha{Codigo, codEmpresa_, Principal ? QStringLiteral("1") : QStringLiteral("0")};
    conexao_->ExecutarEmTransacao([&] { TCadCNAEFilialDAO(conexao_).Atualizar(linha); });
}

void TCNAEFilialBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] { TCadCNAEFilialDAO(conexao_).Excluir(Codigo, codEmpresa_); });
}

QString TCNAEFilialBO::GravaPrincipalNaFilial()
{
    // Taken from the rows in memory, not from the table, so load them after the last write.
    const QString principal = Principal();
    conexao_->ExecutarEmTransacao([&] { TCadastroFiliaisDao(conexao_).GravaCnae(codEmpresa_, principal); });
    return principal;
}
