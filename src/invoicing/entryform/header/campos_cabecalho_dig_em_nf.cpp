/*
 * Answers the events of the smaller header fields: it reads and writes them by name through the
 * motor's view and keeps no state but the motor reference. The project check is done here with
 * ProjetoDaFilial, while the sale type and second seller are handed to GravacaoCab. Handlers that
 * start a check on exit do so only when the board's last key was 13 (Enter); ComissaoExit looks at
 * the value whatever the key.
 */
#include "invoicing/entryform/header/campos_cabecalho_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <cmath>

void TCamposCabecalhoDigEmNf::CodProjExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        CodProjExit2();
}

bool TCamposCabecalhoDigEmNf::CodProjExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Text that gives no number counts as 0, and a fraction is cut, so 12.7 is looked up as
    // project 12.
    const int projeto = static_cast<int>(std::trunc(formatoBR::lerNumero(v.Texto(QStringLiteral("CodProj")).trimmed()).value_or(0)));
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // True here means there was nothing to check; the field and its hint stay as they are.
    if (projeto <= 0 || !parafat || parafat->GetUsacontroleprojetos().trimmed() != QLatin1String("S"))
        return true;
    const auto projetoC = digEmNf::ProjetoDaFilial(m_.Conexao(), projeto, sessaoAtual::codigoFilial());
    QString recusa;
    // The first reason that applies wins: a concluded project of another client is refused as
    // concluded.
    if (!projetoC)
        recusa = QStringLiteral("Não existe o número de projeto informado.");
    else if (projetoC->Concluido)
        recusa = QStringLiteral("O projeto informado já foi concluido.");
    else if (projetoC->CodCliente != v.Texto(QStringLiteral("CodCliente")))
        recusa = QStringLiteral("O cliente do projeto informado não é o mesmo do pedido.");
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        // "0" passes the check above without a query, so the clerk can leave the field without a
        // project.
        v.DefinirTexto(QStringLiteral("CodProj"), QStringLiteral("0"));
        v.Focar(QStringLiteral("CodProj"));
        return false;
    }
    // projetoC has a value here, since an empty one has already filled recusa.
    v.DefinirDica(QStringLiteral("CodProj"), QStringLiteral("Identificação: ") + projetoC->Nome);
    return true;
}

void TCamposCabecalhoDigEmNf::BtPesqCodProjClick()
{
    const int projeto = TMotorDigEmNf::Dialogos().PesquisaProjeto();
    if (projeto <= 0)
        return;
    m_.Visao().DefinirTexto(QStringLiteral("CodProj"), QString::number(projeto));
    // Called directly because the last key need not be Enter after a search. The result can be
    // dropped: a refusal has already warned, reset the field and taken the focus.
    CodProjExit2();
}

void TCamposCabecalhoDigEmNf::CodProjChange() { m_.Visao().DefinirDica(QStringLiteral("CodProj"), QString()); }

void TCamposCabecalhoDigEmNf::ComissaoExit(const QString& Campo)
{
    IVisaoDigEmNf& v = m_.Visao();
    // An empty field counts as 0 and passes; -0.5 is refused.
    if (formatoBR::lerNumero(v.Texto(Campo).trimmed()).value_or(0) >= 0)
        return;
    TMessageUtil::MostrarInformacao(QStringLiteral("A comissão não pode ser negativa."));
    v.DefinirTexto(Campo, QString());
    // A disabled field cannot take the focus, so the sale type gets it if it is enabled and
    // visible; otherwise no focus is set.
    if (v.Habilitado(Campo))
        v.Focar(Campo);
    else if (v.Habilitado(QStringLiteral("TipoVenda")) && v.Visivel(QStringLiteral("TipoVenda")))
        v.Focar(QStringLiteral("TipoVenda"));
}

bool TCamposCabecalhoDigEmNf::MostraTipoVendaEnter()
{
    return m_.Quadro().UltimaTecla() == 13 && m_.Visao().Texto(QStringLiteral("TipoVenda")).trimmed().isEmpty();
}

void TCamposCabecalhoDigEmNf::MostraTipoVendaClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codigo = v.Texto(QStringLiteral("MostraTipoVenda")).trimmed();
    if (codigo.isEmpty())
        return;
    // TipoVendaExit2 is not given the code, so the field has to hold it before the call.
    v.DefinirTexto(QStringLiteral("TipoVenda"), codigo);
    m_.GravacaoCab().TipoVendaExit2(false);
}

void TCamposCabecalhoDigEmNf::MostraVendedor2Exit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        m_.GravacaoCab().CodVendedor2Exit2(false);
}

void TCamposCabecalhoDigEmNf::CodVendedor2Exit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        m_.GravacaoCab().CodVendedor2Exit2(false);
}

void TCamposCabecalhoDigEmNf::TipoVendaExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        m_.GravacaoCab().TipoVendaExit2(false);
}

void TCamposCabecalhoDigEmNf::PAtualizaClienteItens()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The client comes from the screen, so CodCliente must already show the new one when this is
    // called.
    TPedidoiDaoImpl(m_.Conexao())
        .AtualizaClienteItens(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                              v.Texto(QStringLiteral("CodPedido")).trimmed(),
                              v.Texto(QStringLiteral("CodCliente")).trimmed());
}
