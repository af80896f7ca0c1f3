#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IDav;
class TColDocumentokit;
class TColItens;
class TColPagamentos;
class TColValoresdescontoatacado;
class TComppedidoc;
class TMunicipionfse;
class TParamdav;
class TPedidoc;
class TReservasc;
class TTipovenda;
struct TFrete;

// How billing records a sale, read by the stock reservation; nothing by
// default.
enum class TGravaFatura : uint8_t {
    toNenhum,
};

// A sale being edited or billed: the order header with everything that hangs
// off it (complement, items, payments, freights, stock reservation, kit
// documents, service city, wholesale discount values) and the flags that
// steer how it is saved. The business objects and screens read and write
// the members directly.
//
// The members are shared: the invoice totals of a sale are built from the
// very same header, items, payments, freights, reservation, complement, kits
// and city, so they live as long as any holder keeps them. Inicializa gives
// the sale new ones and lets go of the old.
//
// Sale kinds (vTipoDAV): 0 DAV, 1 pre-sale, 2 DAV quote, 3 counter sale,
// 4 quote, 5 fiscal coupon, 6 order, 10 billed DAV; 9 asks the loader to
// take the kind from the header's letter.
class TVenda {
public:
    // A sale of kind 9, without DAV document or notification.
    TVenda();
    TVenda(uint8_t TipoDAV, std::shared_ptr<IDav> DAV, std::function<void()> AoGravarCabecalho);
    // Virtual: the invoicing sale derives from the sale and is handed
    // around as one.
    virtual ~TVenda();
    TVenda(const TVenda&) = delete;
    TVenda& operator=(const TVenda&) = delete;

    // Starts the sale over as a new one of that kind: a new empty header
    // ("55" as its document type for a DAV quote and a billed DAV), a new
    // item list, payments, freights and kit documents, nothing else, every
    // flag off.
    void Inicializa(uint8_t TipoDAV);

    // The header's DAV number and order code; empty without a header.
    QString GetId_davpv() const;
    QString GetCodpedido() const;
    bool GetGravado() const { return vGravado; }
    void SetGravado(bool Valor) { vGravado = Valor; }
    // Gives back the numbers drawn for a sale that failed to be saved the
    // first time; a sale already saved keeps them.
    void LimpaNumeracao();
    // The service city; an empty one is made on first read.
    const std::shared_ptr<TMunicipionfse>& GetMunicipioNFSe();
    void SetMunicipioNFSe(std::shared_ptr<TMunicipionfse> Valor) { vMunicipioNFSe = std::move(Valor); }
    const std::shared_ptr<TColValoresdescontoatacado>& GetValoresDescontoAtacado() const
    {
        return vValoresDescontoAtacado;
    }
    void SetValoresDescontoAtacado(std::shared_ptr<TColValoresdescontoatacado> Valor)
    {
        vValoresDescontoAtacado = std::move(Valor);
    }

    std::shared_ptr<IDav> vDocumentoDAV;
    uint8_t vTipoDAV = 9;
    std::shared_ptr<TPedidoc> vCabecalho;
    std::shared_ptr<TComppedidoc> vComplemento;
    std::shared_ptr<TColItens> vItens;
    std::shared_ptr<TTipovenda> vTipoDeVenda;
    std::shared_ptr<const TParamdav> vParametrosDav;
    std::shared_ptr<TColPagamentos> vPagamentos;
    std::shared_ptr<TFrete> vFretes;
    std::shared_ptr<TReservasc> vReservasC;
    QString vObservacao;
    bool vGravado = false;
    bool vDAVFaturado = false;
    std::shared_ptr<TColDocumentokit> vDocumentosKit;
    std::shared_ptr<TMunicipionfse> vMunicipioNFSe;
    std::shared_ptr<TColValoresdescontoatacado> vValoresDescontoAtacado;
    int vIndexLista = 0;
    // Called by the DAV document right after the header row is written.
    std::function<void()> vAoGravarCabecalho;
    bool vExcluiPrevendaGravada = false;
    TGravaFatura vGravaFatura = TGravaFatura::toNenhum;
    bool vExibeEntrega = false;
    bool vVendaAntigaPDVORC = false;
};
