#include "invoicing/entryform/motor_dig_em_nf.h"

#include "core/funcoes/registro.h"
#include "invoicing/entryform/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "invoicing/entryform/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itens_dig_em_nf.h"
#include "invoicing/entryform/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "model/pedidos/parceiros/cliente.h"
#include "params/faturamento/cdoperc.h"

TMotorDigEmNf::TMotorDigEmNf(IVisaoDigEmNf& Visao, TSQLConnection* Conexao)
    : visao_(Visao),
      conexao_(Conexao),
      quadro_(std::make_unique<TQuadroDigEmNf>(*this)),
      cabecalho_(std::make_unique<TCabecalhoDigEmNf>(*this)),
      gravacaoCab_(std::make_unique<TGravacaoCabecalhoDigEmNf>(*this)),
      itens_(std::make_unique<TItensDigEmNf>(*this)),
      gravacaoItem_(std::make_unique<TGravacaoItemDigEmNf>(*this)),
      impostosItem_(std::make_unique<TImpostosItemDigEmNf>(*this)),
      regrasItem_(std::make_unique<TRegrasItemDigEmNf>(*this))
{
}

TMotorDigEmNf::~TMotorDigEmNf() = default;

IDialogosDigEmNf& TMotorDigEmNf::Dialogos()
{
    static IDialogosDigEmNf nenhum;
    return Registro<IDialogosDigEmNf>::atual(nenhum);
}
